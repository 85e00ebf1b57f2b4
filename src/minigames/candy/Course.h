// The endless course as plain data: two strips that follow each other, each cut into columns of ground or
// water, under a row of stars. Distances are pixels of the screen, from a strip's left edge.
#pragma once

#include <array>

namespace candy {

enum class Tile { Gap, Palm, Shore, Crab, Jetty, Footbridge };

inline constexpr int kStrips = 2;
inline constexpr float kStripWidth = 480;
inline constexpr float kColumnWidth = 64;
/// The last one is half as wide as the others.
inline constexpr int kColumns = 8;
inline constexpr int kStarsPerStrip = 5;

/// Both what is drawn and what carries the hero.
inline constexpr std::array<std::array<Tile, kColumns>, kStrips> kCourse = [] {
    using enum Tile;
    return std::array{std::array{Gap, Shore, Palm, Crab, Gap, Shore, Crab, Footbridge},
                      std::array{Jetty, Jetty, Gap, Jetty, Gap, Jetty, Jetty, Gap}};
}();

/// There is ground beyond either end of a strip.
constexpr bool isGap(int strip, float x) {
    const int column = static_cast<int>(x / kColumnWidth);
    return column >= 0 && column < kColumns && kCourse[strip][column] == Tile::Gap;
}

constexpr float starX(int star) {
    return static_cast<float>(86 + 96 * star);
}

}  // namespace candy
