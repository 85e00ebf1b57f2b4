// What a ball can be. Level files and the Arcade saved game store these numbers.
#pragma once

namespace vortle {

enum BubbleTypes : int {
    BUBBLE_TYPE_A = 1,
    BUBBLE_TYPE_B = 2,
    BUBBLE_TYPE_C = 3,
    BUBBLE_TYPE_D = 4,
    BUBBLE_TYPE_E = 5,
    BUBBLE_TYPE_F = 6,
    BUBBLE_TYPE_G = 7,
    BUBBLE_TYPE_LASER = 8,
};

enum BubbleSkills : int {
    BUBBLE_SKILL_NONE = 0,
    BUBBLE_SKILL_BACK = 1,
    BUBBLE_SKILL_BOMB = 2,
    BUBBLE_SKILL_STOP = 3,
    BUBBLE_SKILL_SLOWLY = 4,
    BUBBLE_SKILL_LASER = 5,
    BUBBLE_SKILL_COLOR = 6,
};

enum PropsTypes : int {
    PROPS_TYPE_PUSH_UP = 2,
    PROPS_TYPE_PULL_DOWN = 3,
    PROPS_TYPE_DOUBLE_SCORE = 4,
};

constexpr bool isColour(BubbleTypes type) {
    return type >= BUBBLE_TYPE_A && type <= BUBBLE_TYPE_G;
}

/// The letter, 'a' to 'g', that begins the names of a colour's frames.
constexpr char colourLetter(BubbleTypes colour) {
    return static_cast<char>('a' + (colour - BUBBLE_TYPE_A));
}

}  // namespace vortle
