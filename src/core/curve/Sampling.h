// Turns the few control points that describe a track into a smooth line of evenly spaced samples.
#pragma once

#include <span>
#include <vector>

#include "core/curve/PathPoint.h"

namespace vortle {

/// Design pixels from one sample to the next.
inline constexpr int kSampleSpacing = 2;
/// Far more than any track that fits on the screen needs.
inline constexpr int kMaxSamples = 100'000;

struct ControlPoint {
    int x = 0;
    int y = 0;
};

/// Converts a point from design pixels to the pixels that the samples are wanted in.
using PixelConversion = engine::Vec2 (*)(engine::Vec2);

/// The samples from the entrance to the exit. There are none for fewer than three control points, or
/// when they would be more than kMaxSamples.
[[nodiscard]] std::vector<PathPoint> samplePath(std::span<const ControlPoint> controls,
                                                PixelConversion convert = nullptr);

}  // namespace vortle
