/*
 * Makes and transforms pictures whose pixels are premultiplied words with alpha in the top byte.
 * The operations return a new picture and leave their source as it was. Shrinking and blurring
 * work on the single bytes, which is sound because premultiplied channels can be averaged
 * independently.
 */
#include "assets/kit/Picture.h"

#include <algorithm>

#include "assets/kit/Blur.h"

namespace assets {
namespace {

std::uint32_t premultiplied(Color color) {
    const double alpha = std::clamp(color.alpha, 0.0, 1.0);
    const auto channel = [alpha](double value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call per channel.
        return static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * alpha * 255 + 0.5);
    };
    // Half-opaque red becomes 0x80800000: both alpha and red are 0.5 * 255 + 0.5 = 128.
    return channel(1) << 24 | channel(color.red) << 16 | channel(color.green) << 8 | channel(color.blue);
}

}  // namespace

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

Picture Picture::generate(int width, int height, const std::function<Color(int, int)>& shade) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.row(y)[x] = premultiplied(shade(x, y));
    }
    return picture;
}

// The area may reach beyond the picture. With x = -5 copying starts at source column 0 and target
// column 5.
Picture Picture::cropped(int x, int y, int width, int height) const {
    Picture result(width, height);
    const int left = std::max(x, 0);
    const int count = std::min(x + width, width_) - left;
    // A `count` of zero or less means no overlap across, and the loop is skipped.
    for (int line = std::max(y, 0); count > 0 && line < std::min(y + height, height_); ++line) {
        std::copy_n(row(line) + left, count, result.row(line - y) + (left - x));
    }
    return result;
}

Picture Picture::shrunk(int factor) const {
    if (factor == 1) return *this;
    // Rows and columns that do not fill a whole block are dropped: 101 pixels shrunk by 2 give 50.
    Picture result(width_ / factor, height_ / factor);
    const unsigned area = factor * factor;
    std::vector<unsigned> sums(static_cast<std::size_t>(result.width_) * 4);
    for (int y = 0; y < result.height_; ++y) {
        // Starting at half the divisor rounds the average: 10, 10, 11 and 11 give (42 + 2) / 4 =
        // 11.
        std::ranges::fill(sums, area / 2);
        for (int line = 0; line < factor; ++line) {
            const auto* source = reinterpret_cast<const std::uint8_t*>(row(y * factor + line));
            for (int x = 0; x < result.width_; ++x) {
                for (int byte = 0; byte < 4 * factor; ++byte) sums[x * 4 + byte % 4] += *source++;
            }
        }
        std::ranges::transform(sums, reinterpret_cast<std::uint8_t*>(result.row(y)),
                               [area](unsigned sum) { return static_cast<std::uint8_t>(sum / area); });
    }
    return result;
}

Picture Picture::blurred(double sigma) const {
    Picture result = *this;
    for (int channel = 0; channel < 4; ++channel) {
        // Blurs one channel in place: it starts at that channel's byte and steps 4 bytes to the
        // next pixel.
        blur({reinterpret_cast<std::uint8_t*>(result.row(0)) + channel, width_, height_, 4, width_ * 4},
             sigma);
    }
    return result;
}

}  // namespace assets
