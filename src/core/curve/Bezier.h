// One quadratic Bezier segment, measured so that it can be sampled at even distances.
#pragma once

#include "engine/base/Geometry.h"

namespace vortle {

class Bezier {
public:
    /// Sets the segment up and returns the number of its samples, about `spacing` pixels apart.
    int init(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end, int spacing);

    /// Where the sample of this number lies: 0 is the start, the number `init` returned is the end.
    engine::Vec2 getAnchorPoint(double sample) const;

    /// The arc length from the start to the parameter t.
    double L(double t) const;
    /// The speed at the parameter t.
    double s(double t) const;
    /// The parameter at which the arc is `length` long, searched from the guess `t`.
    double InvertL(double t, double length) const;

private:
    double bisect(double length) const;

    engine::Vec2 p0_;
    engine::Vec2 p1_;
    engine::Vec2 p2_;
    // The squared speed is a t^2 + b t + c.
    double a_ = 0;
    double b_ = 0;
    double c_ = 0;
    double totalLength_ = 0;
    int step_ = 0;
};

}  // namespace vortle
