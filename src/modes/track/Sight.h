// The aim mark ahead of the shooter, in the colour of the ball that is ready.
#pragma once

#include "core/balls/BallTypes.h"
#include "engine/scene/Sprite.h"

namespace vortle {

class Sight : public engine::Sprite {
public:
    Sight() { setFrameName("sight.png"); }

    /// Also shows it.
    void changeSightColor(BubbleTypes type);
};

}  // namespace vortle
