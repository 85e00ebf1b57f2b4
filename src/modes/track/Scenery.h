// What stands still on a level's board: the background, the decorations and the tunnel.
#pragma once

#include "engine/base/Geometry.h"

namespace vortle {

class TrackLayer;

/// Level files give a picture's top-left corner; sprites stand on their centre, on a whole pixel.
engine::Vec2 centreFromTopLeft(engine::Vec2 corner, engine::Size size);

class Scenery {
public:
    /// Adds the pictures to the layer.
    explicit Scenery(TrackLayer& game);

    /// A ball at this path index, on any track, cannot be hit.
    bool shelters(int pathIndex) const;
    /// Puts the balls in the tunnel under its cover, and the others back on top. Its timer is too slow
    /// for a chain that rolls in, rolls out or is pulled, so those steps call it too.
    void sortBallDepths() const;

private:
    void addBackgrounds();
    void addTunnels();
    void addWidgets();

    TrackLayer& game_;
    int tunnelStart_ = 0;
    int tunnelEnd_ = 0;
};

}  // namespace vortle
