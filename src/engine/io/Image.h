// A picture in main memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct Image {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    /// RGBA with straight alpha, the top row first.
    std::vector<std::uint8_t> pixels;

    /// Reads PNG, WebP or JPEG. Nothing when the bytes are damaged or cut short.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes);

    /// Writes the file whole or not at all, favouring speed over size.
    [[nodiscard]] bool writePng(const std::string& path) const;

    /// Rows count from the top.
    Color pixel(int column, int row) const;
};

}  // namespace engine
