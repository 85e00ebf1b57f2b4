// The texts in which property lists keep points, sizes, rectangles and colours: "{{1,2},{3,4}}".
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// Fills `numbers` from the left. One that is absent, absurdly large or no number reads as 0.
void parseNumbers(std::string_view text, std::span<float> numbers);

template <std::size_t Count>
std::array<float, Count> parseNumbers(std::string_view text) {
    std::array<float, Count> numbers{};
    parseNumbers(text, numbers);
    return numbers;
}

inline Vec2 parsePoint(std::string_view text) {
    const auto [x, y] = parseNumbers<2>(text);
    return {x, y};
}

}  // namespace engine
