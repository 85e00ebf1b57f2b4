#include "modes/track/Sight.h"

#include <array>

namespace vortle {

namespace {

/// Colours a to g. The laser ball has the last.
constexpr std::array<engine::Color, BUBBLE_TYPE_G> kTints{{
    {16, 145, 226},
    {196, 48, 49},
    {137, 207, 24},
    {150, 20, 213},
    {255, 73, 184},
    {235, 128, 66},
    {205, 200, 62},
}};

}  // namespace

void Sight::changeSightColor(BubbleTypes type) {
    setVisible(true);
    setColor(isColour(type) ? kTints[type - BUBBLE_TYPE_A] : kTints.back());
}

}  // namespace vortle
