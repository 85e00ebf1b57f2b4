/*
 * Gives map objects their sprite, animation, hit test and timed life. The sprite has to be bound
 * before it can be sized, animated or hit, since these steps do nothing without one. Running out
 * of life only clears the active flag, which the owner acts on.
 */
#include "minigames/tdef/entities/Entity.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Animation.h"

namespace tdef {

namespace act = engine::act;

void Entity::BindSprite(std::string_view image) {
    sprite_ = engine::Sprite::createWithFile(image);
    addChild(sprite_);
}

void Entity::SetSpriteSize(engine::Size size) {
    if (sprite_) sprite_->setContentSize(size);
}

void Entity::BindAnimation(const Flipbook& animation) {
    engine::Animation::Frames frames;
    for (int frame = 0; frame < animation.frames; ++frame) {
        frames.emplace_back(
            engine::SpriteFrame::createWithFile(animation.frameFile(frame), {{}, animation.size}));
    }
    animate_ = act::animate(engine::Animation::create(std::move(frames), animation.delay));
}

void Entity::SetAnimationPlay(bool play, bool once) {
    if (!animate_) {
        engine::log("not bind animation yet!");
        return;
    }
    if (!play || !sprite_) return;
    // The action runs on the sprite, so removeSelf takes away the sprite alone and the entity
    // stays in the scene.
    sprite_->runAction(once ? act::sequence({animate_, act::removeSelf()}) : act::repeatForever(animate_));
}

void Entity::loop(const Flipbook& animation) {
    BindAnimation(animation);
    SetAnimationPlay(true, false);
}

bool Entity::IsContains(engine::Vec2 point) const {
    if (!sprite_) return false;
    // A child's position is relative to its parent, so the parent's is added to compare with a
    // point on the map.
    const engine::Vec2 offset = point - (position() + posFather_);
    const engine::Vec2 reach = sprite_->contentSize().centre();
    return std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

void Entity::updateLife(float seconds) {
    // Without a call to Destroy there is no limit, and the entity lives until something else makes
    // it inactive.
    if (!lifeTime_) return;
    lifeElapsed_ += seconds;
    if (lifeElapsed_ > *lifeTime_) active_ = false;
}

}  // namespace tdef
