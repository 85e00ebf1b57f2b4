// The hole at the end of a track. It opens as a chain comes near, and closes behind a lost one.
#pragma once

#include "engine/scene/Sprite.h"

namespace vortle {

class ExitHole {
public:
    /// Adds its picture to the layer.
    ExitHole(engine::Node& layer, engine::Vec2 position, int tag);

    /// Starts to open, or is shut again at once.
    void setWarning(bool chainIsNear);
    /// Unless the warning is already opening it.
    void openAtOnce();
    void close();

private:
    void spriteExitOpen() { sprite_->setFrameName("die_011.png"); }

    engine::Sprite* sprite_;
    bool isWarning_ = false;
};

}  // namespace vortle
