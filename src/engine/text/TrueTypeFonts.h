// Finds TrueType fonts by name and sets text in them. Sizes are pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/io/Image.h"

namespace engine::truetype {

inline constexpr std::string_view kMenuFont = "Marker Felt";

/// Of one line. Empty, and reported, when the font is missing.
Size measure(const std::string& text, std::string_view font, float size);

/// White on transparent, wrapped to a width unless that is 0. Nothing for an empty text or a missing font.
std::optional<Image> render(const std::string& text, std::string_view font, float size, float wrapWidth);

void closeFonts();

}  // namespace engine::truetype
