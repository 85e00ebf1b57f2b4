// What a bubble is: one of six plain colours, or one of the two that clear lines where they land.
#pragma once

namespace rbubble {

enum BUBBLE_COLOR : int {
    BUBBLE_COLOR_0,
    BUBBLE_COLOR_1,
    BUBBLE_COLOR_2,
    BUBBLE_COLOR_3,
    BUBBLE_COLOR_4,
    BUBBLE_COLOR_5,
    BUBBLE_COLOR_SLIVERY,
    BUBBLE_COLOR_GOLDEN,
    BUBBLE_COLOR_NONE,
};

}  // namespace rbubble
