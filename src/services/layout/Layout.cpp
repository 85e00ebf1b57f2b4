/*
 * Works out the placements that depend on the window. `init` stores the size first, because the
 * conversions and everything below read it back from the statics.
 */
#include "services/layout/Layout.h"

namespace vortle {
namespace {

constexpr float kSecondsForShotToCrossScreen = 0.82F;
constexpr float kLevelGridTop = 788;

}  // namespace

void Layout::init(float width, float height) {
    WIDTH = static_cast<int>(width);
    HEIGHT = static_cast<int>(height);
    // Integer halves: a width of 641 gives 320.
    HALF_WIDTH = WIDTH / 2;
    HALF_HEIGHT = HEIGHT / 2;

    // Pixels a second: at a height of 1136 this is 1136 / 0.82, about 1385.
    BUBBLE_VELOCITY = toLocalYPix(static_cast<float>(HEIGHT)) / kSecondsForShotToCrossScreen;

    PROGRESS_BAR_X = HALF_WIDTH;
    TOP_SCORE_X = WIDTH - 95;
    FIRST_STAR_BLACK_X = HALF_WIDTH - 65;
    SECOND_STAR_BLACK_X = HALF_WIDTH;
    THIRD_STAR_BLACK_X = HALF_WIDTH + 65;

    LEVEL_LAYER_BG_X = HALF_WIDTH;
    LEVEL_LAYER_BG_Y = HALF_HEIGHT;
    LEVEL_CLEARD_MID_STAR_X = HALF_WIDTH;
    LEVEL_CLEARD_MID_STAR_Y = HALF_HEIGHT + 70;

    BACK_GRADE_X = HALF_WIDTH;

    BACK_LEVEL_X = HALF_WIDTH;
    BACK_LEVEL_Y = HALF_HEIGHT - 340;
    TOTAL_STAR_X = HALF_WIDTH;
    TOTAL_STAR_Y = HEIGHT - 20;
    // Centre of the first column, with the five columns centred as a block: at a width of 640,
    // (640 - 540) / 2 + 54 = 104.
    LEVEL_MIN_X = (WIDTH - LEVEL_MAX_COL * LEVEL_BLOCK_SIZE) / 2 + LEVEL_BLOCK_SIZE / 2;
    LEVEL_MAX_Y = static_cast<int>(toLocalYPix(kLevelGridTop));

    MENU_BUTTON_TOP_X = HALF_WIDTH;
    MENU_BUTTON_TOP_Y = HALF_HEIGHT - 24;
    MENU_RANK_X = WIDTH - 87;
    MENU_LOGO_X = HALF_WIDTH;
    MENU_LOGO_Y = HALF_HEIGHT + 347;
}

float Layout::toLocalXPix(float x) {
    return static_cast<float>(WIDTH) * x / kDesignSize.width;
}

float Layout::toLocalYPix(float y) {
    return static_cast<float>(HEIGHT) * y / kDesignSize.height;
}

float Layout::toLocalYPixPath(float y) {
    return toLocalYPix(y);
}

}  // namespace vortle
