// A finished picture, as a plain value: premultiplied 0xAARRGGBB pixels, top row first.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "assets/kit/Color.h"

namespace assets {

class Picture {
public:
    Picture() = default;
    /// Transparent.
    Picture(int width, int height);
    /// Asks `shade` for the colour of each pixel.
    static Picture generate(int width, int height, const std::function<Color(int x, int y)>& shade);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    /// What lies outside this picture comes out transparent.
    Picture cropped(int x, int y, int width, int height) const;
    /// Each square of `factor` pixels averaged into one.
    Picture shrunk(int factor) const;
    Picture blurred(double sigma) const;

    bool operator==(const Picture&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace assets
