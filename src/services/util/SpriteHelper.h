// Makes the sprite that an animation is to be played on.
#pragma once

#include "engine/render/Animation.h"
#include "engine/scene/Sprite.h"

namespace vortle {

class SpriteHelper {
public:
    /// Shows the animation's first frame, or nothing when it has none.
    static engine::Sprite* createWithAnimation(const engine::Animation* animation) {
        const bool hasFrames = animation && !animation->frames().empty();
        return engine::Sprite::create(hasFrames ? animation->frames().front().get() : nullptr);
    }
};

}  // namespace vortle
