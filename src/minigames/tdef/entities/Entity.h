// Anything on the map: one sprite, perhaps animated, centred on the entity's position. An entity never
// leaves the scene by itself; its owner removes it once it is inactive.
#pragma once

#include <optional>
#include <string_view>

#include "engine/actions/IntervalAction.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "minigames/tdef/data/Flipbook.h"
#include "minigames/tdef/entities/Pos.h"

namespace tdef {

class Entity : public engine::Layer {
public:
    explicit Entity(Pos cell = {0, 0}) { setPosition(cell.point()); }
    static Entity* create(Pos cell) { return engine::make<Entity>(cell); }

    void BindSprite(std::string_view image);
    void SetSpriteSize(engine::Size size);
    void BindAnimation(const Flipbook& animation);
    /// An animation played once takes the sprite away at its end.
    void SetAnimationPlay(bool play, bool once);
    /// Binds the animation and plays it forever.
    void loop(const Flipbook& animation);

    /// Whether the point lies strictly within the sprite.
    bool IsContains(engine::Vec2 point) const;
    /// For an entity that hangs inside another node: that node's position, which `IsContains` adds.
    void SetPosFather(engine::Vec2 position) { posFather_ = position; }
    void move(engine::Vec2 velocity, float seconds) { setPosition(position() + velocity * seconds); }

    bool GetActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    /// Starts a timed life, which `updateLife` counts down.
    void Destroy(float seconds) { lifeTime_ = seconds; }
    void updateLife(float seconds);

private:
    engine::Ref<engine::Sprite> sprite_;
    engine::Ref<engine::IntervalAction> animate_;
    engine::Vec2 posFather_;
    bool active_ = true;
    std::optional<float> lifeTime_;
    float lifeElapsed_ = 0;
};

}  // namespace tdef
