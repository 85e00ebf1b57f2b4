// The screens that are reached through the loading scene.
#pragma once

namespace vortle {

enum TargetScenes : int {
    TARGET_SCENE_NONE = 0,
    TARGET_SCENE_MENU = 1,
    TARGET_SCENE_ARCADE_ACHIVEMENT = 2,
    TARGET_SCENE_PUZZLE = 3,
    TARGET_SCENE_FANTASY = 4,
    TARGET_SCENE_CHALLENGE = 5,
    TARGET_SCENE_ARCADE = 6,
    TARGET_SCENE_WORLD_SELECT = 7,
    TARGET_SCENE_FANTASY_PACK_SELECT = 8,
    TARGET_SCENE_CHALLENGE_WORLD_SELECT = 9,
};

}  // namespace vortle
