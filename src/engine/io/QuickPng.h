// PNG in the one form that is quick both to write and to read: 8-bit RGBA, each row as its difference from
// the row above, all in one chunk. Opening a screen is mostly reading such files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Image.h"

namespace engine::quickpng {

/// The image is not empty, and has all its pixels.
[[nodiscard]] std::string encode(const Image& image);
/// Nothing for a damaged file, and for any other form of PNG.
[[nodiscard]] std::optional<Image> decode(std::string_view bytes);

}  // namespace engine::quickpng
