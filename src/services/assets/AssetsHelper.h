// Names and loads the packaged sheets, pictures and fonts. The engine's caches own what is loaded; where an
// image comes from is decided in ImageCopies.h.
#pragma once

#include <string>

#include "engine/platform/Language.h"

namespace engine {
class BatchNode;
class Sprite;
}  // namespace engine

namespace vortle {

class AssetsHelper {
public:
    static constexpr const char* ACHIVEMENT_PLIST = "achivement";
    static constexpr const char* ARCADE_ACHIVEMENT_PLIST = "arcade_achivement";
    static constexpr const char* BUBBLES_PLIST = "bubbles";
    static constexpr const char* GAME_COMMON_PLIST = "game_common";
    static constexpr const char* GAME_DIALOG_PLIST = "game_dialog";
    static constexpr const char* GAME_UI_PLIST = "game_ui";
    static constexpr const char* LEVEL_COMMON_PLIST = "level_common";
    static constexpr const char* MENU_PLIST = "menu";
    static constexpr const char* MENU_BG_PLIST = "menu_bg";
    static constexpr const char* MENU_CN_PLIST = "menu_cn";
    static constexpr const char* MENU_COMMON_PLIST = "menu_common";
    static constexpr const char* PRELOAD_PLIST = "preload";
    static constexpr const char* SPLASH_PLIST = "splash";
    static constexpr const char* WORLDS_PLIST = "worlds";

    static constexpr const char* BUBBLES_IMAGE = "bubbles";
    static constexpr const char* LEVEL_COMMON_IMAGE = "level_common";

    static constexpr const char* FONT_COMB = "fonts/comb.fnt";
    static constexpr const char* FONT_DEFAULT = "fonts/default.fnt";
    static constexpr const char* FONT_DEFAULT_SMALL = "fonts/default_small.fnt";
    static constexpr const char* FONT_DEFAULT_SMALL_CN = "fonts/default_small_cn.fnt";
    static constexpr const char* FONT_LOADING = FONT_COMB;
    static constexpr const char* FONT_PAUSE_FONT = FONT_DEFAULT;
    static constexpr const char* FONT_PAUSE_FONT_CN = "fonts/default_cn.fnt";
    static constexpr const char* FONT_PROMPT = FONT_COMB;
    static constexpr const char* FONT_SCORE = "fonts/score.fnt";
    static constexpr const char* FONT_TOP_SCORE = "fonts/top_score.fnt";

    /// A pattern of frame names and, behind the comma, a number for the animation factory.
    static constexpr const char* TEXTURE_NAME_GUI_DEFEND_FLAG = "die_%03d.png,11";

    /// The device's language, once `init` has run. It does not change what is shown.
    static inline engine::Language Language = engine::Language::English;

    static void init();
    /// The game is English only.
    static constexpr bool isChinese() { return false; }
    static const char* getPauseFont() { return FONT_PAUSE_FONT; }

    /// Whether the writable directory holds this file. False for null.
    static bool isReleasePngExist(const char* file);
    /// The file to draw an image from: its PNG copy when there is a sound one, else the packaged WebP.
    static std::string getImageFileName(const std::string& name);
    static std::string getGameFileName(const std::string& name);

    /// Adds a sheet's frames to the cache, with its image chosen as by `getImageFileName`.
    static void addImage(const std::string& name);
    static void addImagePng(const std::string& name);
    static void addImageWebp(const std::string& name);

    static engine::Sprite* getLoadingSprite();
    /// A new container for the sprites of the "bubbles" sheet.
    static engine::BatchNode* getSBN();

    // The sheets of each screen.
    static void loadPreLoadScene();
    static void loadSplashScene();
    static void loadMenuScene();
    static void loadWorldSelectScene();
    static void loadFantasyWorldSelectScene();
    static void loadGoalWorldSelectScene();
    static void loadLevelScene();
    static void loadGameScene();
    static void loadAchivementScene();
    static void loadArcadeAchivementScene();
    /// The help pages load their own sheet.
    static void loadChanggleHelp() {}
};

}  // namespace vortle
