/*
 * Makes a bubble with the picture that belongs to its colour.
 */
#include "minigames/rbubble/Bubble.h"

namespace rbubble {
namespace {

// Indexed by colour, so the order has to match the enum.
constexpr std::string_view kPictures[BUBBLE_COLOR_NONE] = {
    "bubble_0.png", "bubble_1.png", "bubble_2.png", "bubble_3.png",
    "bubble_4.png", "bubble_5.png", "bubble_6.png", "bubble_7.png",
};

}  // namespace

Bubble* Bubble::create(BUBBLE_COLOR color) {
    // BUBBLE_COLOR_NONE is one past the last picture.
    if (color == BUBBLE_COLOR_NONE) return nullptr;
    auto* picture = engine::SpriteFrame::createWithFile(kPictures[color]);
    if (!picture) return nullptr;
    auto* bubble = engine::make<Bubble>(picture);
    bubble->setBubbleColor(color);
    return bubble;
}

}  // namespace rbubble
