// Every placement and motion constant of the game, in design pixels unless said otherwise. The ones that
// follow the window's size are 0 until `init` has run, so no static initialiser may read them.
#pragma once

#include "engine/base/Geometry.h"

namespace vortle {

/// The area that the game is laid out in, shown whole on any screen.
inline constexpr engine::Size kDesignSize{640, 1136};

class Layout {
public:
    static void init(float width, float height);

    /// From the coordinates of the track and bird-path files to those of the window.
    static float toLocalXPix(float x);
    static float toLocalYPix(float y);
    static float toLocalYPixPath(float y);

    static engine::Vec2 centre() { return {HALF_WIDTH, HALF_HEIGHT}; }

    // The window.
    static inline int WIDTH = 0;
    static inline int HEIGHT = 0;
    static inline int HALF_WIDTH = 0;
    static inline int HALF_HEIGHT = 0;

    // The track game.
    static constexpr int BALL_RADIUS = 24;  ///< Also the path points between touching balls.
    static constexpr int BALL_DISTANCE = 43;
    static constexpr int NEXT_BALL_DISTANCE = -23;
    static constexpr int SIGHT_DISTANCE = 106;
    static constexpr int ROLL_IN_SPEED = 8;          ///< Path points a step.
    static constexpr int ROLL_OUT_SPEED = 16;        ///< Path points a step.
    static inline float BUBBLE_VELOCITY = 0;         ///< Pixels a second.
    static constexpr float SCORE_VELOCITY = 400.0F;  ///< Pixels a second.
    static constexpr float ANIMATION_INTERVAL_MIN =
        0.05F;  ///< The longest step of a flying ball, in seconds.

    // The bar of a game.
    static inline int PROGRESS_BAR_X = 0;
    static constexpr int PROGRESS_BAR_Y = 38;
    static inline int TOP_SCORE_X = 0;
    static constexpr int TOP_LEVEL_X = 50;
    static constexpr float TOP_LEVEL_Y = 41.0F;
    static inline int FIRST_STAR_BLACK_X = 0;
    static inline int SECOND_STAR_BLACK_X = 0;
    static constexpr int SECOND_STAR_BLACK_Y = 78;
    static inline int THIRD_STAR_BLACK_X = 0;

    // The goal bar of the Challenge mode.
    static constexpr int FIRST_GOAL_STAR_BLACK_X = 270;
    static constexpr int FIRST_GOAL_STAR_BLACK_Y = 80;
    static constexpr int SECOND_GOAL_STAR_BLACK_X = 320;
    static constexpr int SECOND_GOAL_STAR_BLACK_Y = 80;
    static constexpr int THIRD_GOAL_STAR_BLACK_X = 370;
    static constexpr int THIRD_GOAL_STAR_BLACK_Y = 80;
    static constexpr int GOAL_GAME_BOTTOM_LEVEL_X = 575;
    static constexpr int GOAL_GAME_BOTTOM_LEVEL_Y = 22;
    static constexpr int GOAL_GAME_BOTTOM_TIME_X = 44;
    static constexpr int GOAL_GAME_BOTTOM_TIME_Y = 22;
    static constexpr int GOAL_GAME_BOTTOM_LABEL_LEFT_X = 62;
    static constexpr int GOAL_GAME_BOTTOM_LABEL_LEFT_Y = 45;
    static constexpr int GOAL_GAME_BOTTOM_LABEL_RIGHT_X = 575;
    static constexpr int GOAL_GAME_BOTTOM_LABEL_RIGHT_Y = 45;
    static constexpr int GOAL_LABEL_FIRST_X = 191;
    static constexpr int GOAL_LABEL_FIRST_Y = 45;
    static constexpr int GOAL_LABEL_SECOND_X = 266;
    static constexpr int GOAL_LABEL_SECOND_Y = 45;
    static constexpr int GOAL_LABEL_THIRD_X = 352;
    static constexpr int GOAL_LABEL_THIRD_Y = 45;
    static constexpr int GOAL_LABEL_FOUR_X = 443;
    static constexpr int GOAL_LABEL_FOUR_Y = 45;
    static constexpr int GOAL_PLAY_FIRST_X = 190;
    static constexpr int GOAL_PLAY_FIRST_Y = 22;
    static constexpr int GOAL_PLAY_SECOND_X = 272;
    static constexpr int GOAL_PLAY_SECOND_Y = 22;
    static constexpr int GOAL_PLAY_THIRD_X = 356;
    static constexpr int GOAL_PLAY_THIRD_Y = 22;
    static constexpr int GOAL_PLAY_FOUR_X = 445;
    static constexpr int GOAL_PLAY_FOUR_Y = 22;

    // The pause, cleared, failed and rate-me panels.
    static inline int LEVEL_LAYER_BG_X = 0;
    static inline int LEVEL_LAYER_BG_Y = 0;
    static constexpr int LEVEL_LAYER_TOP_GAP = 92;
    static constexpr int LEVEL_LAYER_RIGHT_GAP = 70;
    static constexpr int LEVEL_LAYER_BOTTOM_GAP = 20;
    static constexpr int LEVEL_LAYER_LEFT_GAP = 70;
    static constexpr int LEVEL_LAYER_ITEM_GAP = 36;
    static constexpr int PAUSE_PUZZLE_LEVEL_GAP = 30;
    static constexpr int PAUSE_PUZZLE_MENU_Y_GAP = 100;
    static constexpr float FONT_PAUSE_SCALE = 0.9F;
    static constexpr int LAYER_PAUSE_WORD_GAP = 30;
    static constexpr int FINAL_SCORE_Y = 285;
    static constexpr int LEVEL_CLEARD_STAR_GAP = 30;
    static constexpr int LEVEL_CLEARD_STAR_OFFSET = 50;
    static inline int LEVEL_CLEARD_MID_STAR_X = 0;
    static inline int LEVEL_CLEARD_MID_STAR_Y = 0;
    static constexpr int NEW_HIGH_SCORE = -25;
    static constexpr int DOUBLE_Y = 100;

    // The statistics screen.
    static constexpr int ACHIVEMENT_LAYER_TOP_GAP = -30;
    static constexpr int ACHIVEMENT_LAYER_RIGHT_GAP = 84;
    static constexpr int ACHIVEMENT_LAYER_LEFT_GAP = 84;
    static constexpr int ACHIVEMENT_LAYER_ITEM_GAP = 20;
    static constexpr int ACHIVEMENT_LAYER_MENUITEM_RIGHT_GAP = 0;
    static constexpr int ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP = 0;
    static constexpr int ACHIVEMENT_LAYER_MENUITEM_LEFT_GAP = 0;
    static constexpr int ACHIVEMENT_LABEL_Y = 130;
    static inline int BACK_GRADE_X = 0;
    static constexpr int BACK_GRADE_Y = 200;

    // The selection screens, the Arcade records and the help pages.
    static constexpr int WORLD_GESTURE_LENGTH = 60;
    static constexpr int WORLD_CLICK_MOVE_LENGTH = 20;
    static constexpr int WORLD_PIC_WIDTH = 700;
    static constexpr int WORLD_STAR_GAP = 20;
    static constexpr int PAGE_DOT_GAP = 40;
    static constexpr int PAGE_DOT_Y = 63;
    static inline int BACK_LEVEL_X = 0;
    static inline int BACK_LEVEL_Y = 0;
    static inline int TOTAL_STAR_X = 0;
    static inline int TOTAL_STAR_Y = 0;
    static constexpr int TOTAL_STAR_GAP = 30;
    static constexpr int LEVEL_BLOCK_SIZE = 108;
    static constexpr int LEVEL_MAX_COL = 5;
    static constexpr int LEVEL_MAX_ROW = 5;
    static constexpr int LEVEL_MAX_ROW_POS = 4;
    static inline int LEVEL_MIN_X = 0;
    static inline int LEVEL_MAX_Y = 0;
    static constexpr int TOP_LEVEL_LABEL_GAP = 312;

    // The main menu.
    static inline int MENU_BUTTON_TOP_X = 0;
    static inline int MENU_BUTTON_TOP_Y = 0;
    static inline int MENU_RANK_X = 0;
    static constexpr int MENU_RANK_Y = 125;
    static constexpr int MENU_SOUND_X = 90;
    static constexpr int MENU_SOUND_Y = 125;
    static inline int MENU_LOGO_X = 0;
    static inline int MENU_LOGO_Y = 0;
    static constexpr int SHAKE_MIN = 20;
    static constexpr int SHAKE_MAX = 50;
    static constexpr int EXIT_LAYER_TOP_GAP = 60;
    static constexpr int EXIT_LAYER_RIGHT_GAP = 80;
    static constexpr int EXIT_LAYER_BOTTOM_GAP = 60;
    static constexpr int EXIT_LAYER_LEFT_GAP = 80;

    // How far a struck ball and its neighbours give way.
    static constexpr int MOVE_DELTA = 5;
    static constexpr int SECOND_LEVEL_MOVE_DELTA = 3;
};

}  // namespace vortle
