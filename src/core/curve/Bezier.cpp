/*
 * Measures a quadratic curve in closed form and turns a distance along it back into a curve
 * parameter, so that samples lie evenly by length and not by parameter. Everything rests on init,
 * which stores the points, the speed coefficients and the total length. getAnchorPoint then takes
 * a sample's share of that length, has InvertL find the parameter and evaluates the curve there.
 */
#include "core/curve/Bezier.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortle {

namespace {

constexpr double kTolerance = 1e-10;
constexpr int kMaxNewtonSteps = 32;

/// The closed form of the length divides by these terms, which vanish on a straight segment.
double nonZero(float term) {
    // An evenly spaced straight segment has a bend of (0, 0); read as (1, 1) it makes a_ 4 * (1 +
    // 1) = 8, so L does not divide by zero.
    return term == 0 ? 1 : term;
}

double logOrZero(double value) {
    return value > 0 ? std::log(value) : 0;
}

}  // namespace

int Bezier::init(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end, int spacing) {
    p0_ = start;
    p1_ = control;
    p2_ = end;

    const engine::Vec2 bend = start - control * 2 + end;
    const engine::Vec2 lead = control * 2 - start * 2;
    const double ax = nonZero(bend.x);
    const double ay = nonZero(bend.y);
    const double bx = nonZero(lead.x);
    const double by = nonZero(lead.y);
    a_ = 4 * (ax * ax + ay * ay);
    b_ = 4 * (ax * bx + ay * by);
    c_ = bx * bx + by * by;

    totalLength_ = L(1);
    // Rounds to the nearest count, an exact half going down: at spacing 2 a length of 7.5 leaves
    // 1.5 and gives 3 + 1 = 4 samples, while 7 leaves 1 and gives 3.
    const bool roundsUp = std::fmod(totalLength_, spacing) > spacing * 0.5;
    const double samples = std::floor(totalLength_ / spacing) + (roundsUp ? 1 : 0);
    // A length that is not a number fails the comparison and gives 0; a huge one is capped before
    // the cast, which would be undefined beyond int's range.
    step_ = samples > 0 ? static_cast<int>(std::min<double>(samples, std::numeric_limits<int>::max())) : 0;
    return step_;
}

engine::Vec2 Bezier::getAnchorPoint(double sample) const {
    // A segment too short for a sample would otherwise divide by zero below.
    if (step_ == 0) return p0_;
    const double fraction = sample / step_;
    // The share of the length is also the first guess for t, and a good one where the speed hardly
    // changes.
    const double t = InvertL(fraction, totalLength_ * fraction);
    const auto blend = [t](double start, double control, double end) {
        return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
    };
    return {blend(p0_.x, p1_.x, p2_.x), blend(p0_.y, p1_.y, p2_.y)};
}

double Bezier::L(double t) const {
    const double speed = s(t);
    const double rootA = std::sqrt(a_);
    const double rootC = std::sqrt(c_);
    const double atStart = logOrZero(b_ + 2 * rootA * rootC);
    const double atEnd = logOrZero(b_ + 2 * a_ * t + 2 * rootA * speed);
    const double logTerm = atStart != 0 && atEnd != 0 ? (atStart - atEnd) * (b_ * b_ - 4 * a_ * c_) : 0;
    return ((2 * a_ * t * speed + b_ * (speed - rootC)) * 2 * rootA + logTerm) / (8 * a_ * rootA);
}

double Bezier::s(double t) const {
    // Rounding can take the sum just below zero where the curve almost stops, and the root would
    // then not be a number.
    return std::sqrt(std::max(0.0, a_ * t * t + b_ * t + c_));
}

double Bezier::InvertL(double t, double length) const {
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        // The derivative of L is s, so the error in length over the speed is the Newton step. At
        // speed zero the result is not finite, the test below fails, and the loop runs out into
        // bisect.
        const double next = t - (L(t) - length) / s(t);
        if (std::abs(t - next) < kTolerance) return next;
        t = next;
    }
    // Newton's method is lost where a curve turns back on itself and its speed vanishes.
    return bisect(length);
}

double Bezier::bisect(double length) const {
    double low = 0;
    double high = 1;
    // L grows with t, so the target stays between low and high; 34 halvings bring the gap under
    // 1e-10.
    while (high - low > kTolerance) {
        const double middle = (low + high) / 2;
        (L(middle) < length ? low : high) = middle;
    }
    return high;
}

}  // namespace vortle
