/*
 * Blurs a channel in place with three box filters in a row, which together come close to a
 * Gaussian. blur() copies the bytes into floats with rows and columns swapped, blurs, swaps back,
 * blurs again and writes the rounded result, so that one column filter serves both directions.
 * Running sums keep the work per pixel the same for every sigma.
 */
#include "assets/kit/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assets {
namespace {

constexpr int kPasses = 3;

/// A box whose two outermost samples count in part, so that any sigma can be met exactly.
struct BoxFilter {
    int radius;
    float edgeWeight;

    explicit BoxFilter(double sigma) {
        // Variances of successive filters add up, so each pass gets a third. Sigma 3 gives a
        // variance of 3, hence radius 2 and an edge weight of 5 / 12.
        const double variance = sigma * sigma / kPasses;
        radius = static_cast<int>((std::sqrt(12 * variance + 1) - 1) / 2);
        edgeWeight = static_cast<float>((2 * radius + 1) * (variance - radius * (radius + 1) / 3.0) /
                                        (2 * ((radius + 1.0) * (radius + 1) - variance)));
    }
};

/// Works on whole rows at a time, which the compiler turns into vector code.
void blurColumns(std::vector<float>& values, int width, int height, BoxFilter box) {
    const float scale = 1 / (static_cast<float>(2 * box.radius + 1) + 2 * box.edgeWeight);
    std::vector<float> blurred(values.size());
    std::vector<float> sums(width);
    // Clamping repeats the first and last rows beyond the edges, also where the radius exceeds the
    // height.
    const auto row = [&](int y) { return values.data() + std::clamp(y, 0, height - 1) * width; };
    for (int pass = 0; pass < kPasses; ++pass) {
        std::ranges::fill(sums, 0.0F);
        for (int y = -box.radius; y <= box.radius; ++y) {
            std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus());
        }
        for (int y = 0; y < height; ++y) {
            const float* above = row(y - box.radius - 1);
            const float* leaving = row(y - box.radius);
            const float* below = row(y + box.radius + 1);
            float* out = blurred.data() + y * width;
            for (int x = 0; x < width; ++x) {
                out[x] = (sums[x] + box.edgeWeight * (above[x] + below[x])) * scale;
                // The sum moves down a row only after the output has used it: at row y it must
                // cover y - radius to y + radius.
                sums[x] += below[x] - leaving[x];
            }
        }
        values.swap(blurred);
    }
}

}  // namespace

void blur(const Channel& channel, double sigma) {
    const auto [first, width, height, pixelStep, rowStep] = channel;
    if (sigma <= 0 || width <= 0 || height <= 0) return;
    const BoxFilter box(sigma);

    std::vector<float> turned(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) turned[x * height + y] = first[y * rowStep + x * pixelStep];
    }
    // The swapped copy is `height` wide and `width` high, hence the exchanged arguments.
    blurColumns(turned, height, width, box);

    std::vector<float> upright(turned.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) upright[y * width + x] = turned[x * height + y];
    }
    blurColumns(upright, width, height, box);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call per pixel.
            first[y * rowStep + x * pixelStep] = static_cast<std::uint8_t>(upright[y * width + x] + 0.5F);
        }
    }
}

}  // namespace assets
