// Makes small sprites whose picture depends on a number. The caller places them.
#pragma once

#include "core/balls/BallTypes.h"
#include "engine/scene/Sprite.h"

namespace vortle {

class Ball;

class SpriteFactory {
public:
    /// The word for so many balls cleared by one shot; null when they are too few for praise.
    static engine::Sprite* productPraiseWord(int balls);
    /// The word for so many balls hit by one laser beam. There always is one.
    static engine::Sprite* LaserPraiseWord(int balls);
    /// The 0 to 3 stars on a level's button.
    static engine::Sprite* productLevelStar(int stars);
    /// Gives the ball the badge of a prop.
    static void addProps(Ball* ball, PropsTypes type);
};

}  // namespace vortle
