/*
 * Strings quadratic curves together, one for each inner control point, and collects their samples
 * in a single list. Points are converted before a curve is measured, so the spacing holds in the
 * converted pixels.
 */
#include "core/curve/Sampling.h"

#include <cstdint>

#include "core/curve/Bezier.h"

namespace vortle {

namespace {

using engine::Vec2;

constexpr float kDegreesPerRadian = 57.29578F;

Vec2 toVector(ControlPoint point) {
    return {point.x, point.y};
}

Vec2 wholeMidpoint(ControlPoint first, ControlPoint second) {
    // The sum is widened so that two large ints cannot overflow, and the division drops the half:
    // 3 and 4 give 3.
    return {(std::int64_t{first.x} + second.x) / 2, (std::int64_t{first.y} + second.y) / 2};
}

void appendSamples(const Bezier& segment, int count, Vec2 start, std::vector<PathPoint>& samples) {
    Vec2 previous = start;
    // Sample 0 is left out: it is the segment's start, where the segment before has already put
    // its last sample.
    for (int sample = 1; sample <= count; ++sample) {
        const Vec2 position = segment.getAnchorPoint(sample);
        // The angle is taken from the direction back to the previous sample: a step straight left
        // looks back along +x, angle 0, and gives 90.
        samples.push_back(
            PathPoint::create(position, 90 - kDegreesPerRadian * (previous - position).angle()));
        previous = position;
    }
}

}  // namespace

std::vector<PathPoint> samplePath(std::span<const ControlPoint> controls, PixelConversion convert) {
    if (!convert) convert = [](Vec2 point) { return point; };

    // Each inner control point bends one segment, which runs between the midpoints on either side of it.
    std::vector<PathPoint> samples;
    // Adding to bend, not subtracting from the unsigned size, keeps an empty list from wrapping
    // round.
    for (std::size_t bend = 1; bend + 1 < controls.size(); ++bend) {
        const ControlPoint before = controls[bend - 1];
        const Vec2 control = toVector(controls[bend]);
        const Vec2 after = toVector(controls[bend + 1]);
        const bool isFirst = bend == 1;
        const bool reachesExit = !isFirst && bend + 2 == controls.size();
        const Vec2 start = convert(isFirst ? toVector(before) : wholeMidpoint(before, controls[bend]));
        const Vec2 end = reachesExit ? convert(after) : convert(control + after) / 2;

        Bezier segment;
        const int count = segment.init(start, convert(control), end, kSampleSpacing);
        // Checked before anything is appended, so a huge count costs no memory. With 99,990
        // samples held, 20 more exceed the 10 left and the whole result is dropped, not cut short.
        if (count > kMaxSamples - std::ssize(samples)) return {};
        appendSamples(segment, count, start, samples);
    }
    return samples;
}

}  // namespace vortle
