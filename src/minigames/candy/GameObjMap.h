// The runner's world: the course's two strips, which scroll to the left and wrap for ever. They are the
// children tagged 0 and 1.
#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "minigames/candy/Course.h"
#include "minigames/candy/GameObjStar.h"

namespace candy {

class GameObjMap : public engine::Node {
public:
    /// From left to right.
    using Stars = std::array<engine::Ref<GameObjStar>, kStarsPerStrip>;

    GameObjMap();

    /// Where a strip's left edge is on the screen.
    float stripX(int strip) const { return childByTag(strip)->position().x; }
    /// The strip that passes this x of the screen.
    int stripAt(float x) const;
    const Stars& stars(int strip) const { return stars_[strip]; }

    /// Each brings its strip back to the right of the screen, with all its stars.
    void bg1change() { wrap(0); }
    void bg2change() { wrap(1); }

private:
    void addStrip(int strip, engine::Vec2 topLeft);
    void putBehind(int strip);
    void scroll(int strip, float distance);
    void wrap(int strip);

    std::array<Stars, kStrips> stars_;
};

}  // namespace candy
