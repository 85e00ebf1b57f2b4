// A path as its designer describes it, by corners and arcs, and the control points that make the
// game's own sampling follow it.
#pragma once

#include <vector>

#include "assets/tracks/Statement.h"
#include "core/curve/Sampling.h"

namespace assets {

class PathShape {
public:
    /// Takes a line, arc, round or ripple statement; false for any other.
    bool take(const Statement& statement);

    /// Flipped about the screen's vertical centre line.
    PathShape mirrored() const;
    PathShape turnedAbout(engine::Vec2 centre) const;

    /// None for a shape of fewer than two corners.
    std::vector<vortle::ControlPoint> controlPoints() const;

private:
    void addArc(const Statement& statement);

    std::vector<engine::Vec2> corners_;
    float cornerRadius_ = 1000;
    float rippleHeight_ = 0;
    float rippleLength_ = 1;
};

}  // namespace assets
