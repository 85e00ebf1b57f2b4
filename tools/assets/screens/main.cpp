// Makes the sheets of the menus, select screens and panels, the fonts and the texts. A sheet holds every
// frame that the scenes which load it cannot find in their other sheets.
#include "assets/props/Props.h"
#include "assets/screens/Backdrops.h"
#include "assets/screens/Badges.h"
#include "assets/screens/Board.h"
#include "assets/screens/Controls.h"
#include "assets/screens/Dialogs.h"
#include "assets/screens/Fonts.h"
#include "assets/screens/FrameBar.h"
#include "assets/screens/HelpPages.h"
#include "assets/screens/LevelGrid.h"
#include "assets/screens/Logo.h"
#include "assets/screens/Screen.h"
#include "assets/screens/SeasonCards.h"

namespace assets::screens {
namespace {

constexpr int kSceneryQuality = 94;
/// Its box reaches as far below the origin as its orbs do above, so that it can slide off the screen.
constexpr Box kLogo = Box::around({}, 620, 640);

void addLogo(Sheet& sheet) {
    sheet.draw("logo.png", kLogo, kLogo, drawLogo);
}

void drawTitleScreen(Canvas& canvas) {
    drawDeepBackdrop(canvas, {0, -140});
    const auto placed = canvas.at({0, -50});
    drawLogo(canvas);
}

void fillPreload(Sheet& sheet) {
    // The progress bar hangs 60 px below the icon's box.
    sheet.draw("loading_icon.png", between(468, 868, 560), kScreen, drawTitleScreen);
    addProgressBar(sheet);
    sheet.add("preload_desc_en.png",
              renderText("Getting the island ready...", labelStyle(30, palette::kNavy)));
    // The game centres this on a box of the empty bar's size, from the corner of the full one.
    sheet.draw("loading_tag.png", Box::around({14, -13}, 48, 48), Box::around({-140, 0}, 56, 56),
               [](Canvas& canvas) {
                   drawSwirl(canvas, {-140, 0}, 22);
               });
}

void fillMenuBackground(Sheet& sheet) {
    sheet.draw("menu_bg.png", kScreen, kScreen, drawMenuBackdrop);
    sheet.draw("border.png", kScreen, kScreen, [](Canvas& canvas) {
        vignette(canvas, kScreen, {0x3C2C78, 0.18});
    });
}

void fillMenu(Sheet& sheet) {
    addButtons(sheet, {"continue", "puzzle", "fantasy", "adventure", "arcade", "yes", "no", "rate_me"});
    addExitDialog(sheet);
}

void fillMenuCommon(Sheet& sheet) {
    addLogo(sheet);
    addButtons(sheet, {"achievements", "help", "music", "sound"});
}

/// Nothing shows this sheet, but the first start converts its picture with the others.
void fillChineseMenu(Sheet& sheet) {
    sheet.draw("swirl.png", 64, 64, [](Canvas& canvas) { drawSwirl(canvas, {}, 28); });
}

void fillLevelCommon(Sheet& sheet) {
    addLevelTiles(sheet);
    addSeasonLock(sheet);
    addTallyStar(sheet);
    addTallyBoard(sheet);
    addBirdIcons(sheet);
    addSunRays(sheet);
}

void fillGameDialog(Sheet& sheet) {
    addBoard(sheet);
    addButtons(sheet, {"back"});
    addPageDots(sheet);
}

void fillGameUi(Sheet& sheet) {
    addLevelDialogs(sheet);
    addFrameBars(sheet);
    addProgressBar(sheet);
    addLives(sheet);
    addGoalIcons(sheet);
    addBirdIcons(sheet);
    addPlaceMedals(sheet);
    addSpeedWords(sheet);
    addButtons(sheet, {"pause", "x2", "home", "replay", "play", "next_level", "select_level", "rank", "sound",
                       "music", "rate_me", "no_thanks"});
}

void fillRecords(Sheet& sheet) {
    addRecordsHeading(sheet);
    addPlaceMedals(sheet);
    addButtons(sheet, {"play", "music_arcade", "leaderboard", "achievements"});
}

void fillHelp(Sheet& sheet) {
    addHelpPages(sheet);
    addButtons(sheet, {"chelp_back"});
    addPageDots(sheet);
}

Job sheetJob(const std::string& name, void (*fill)(Sheet&), int quality = kLossless) {
    return {name, [=] {
                Sheet sheet;
                fill(sheet);
                sheet.save("images/" + name, ".webp", quality);
            }};
}

void makeLoadingPicture() {
    savePicture("images/loading.webp", renderCentered(640, 1136, drawTitleScreen), kSceneryQuality);
}

std::vector<Job> jobs() {
    return {sheetJob("game_ui", fillGameUi),
            sheetJob("worlds", addPuzzleCards, kSceneryQuality),
            sheetJob("challenge", addChallengeCards, kSceneryQuality),
            sheetJob("fantasy", addFantasyCards, kSceneryQuality),
            sheetJob("chelp", fillHelp),
            sheetJob("game_dialog", fillGameDialog),
            sheetJob("menu_bg", fillMenuBackground, kSceneryQuality),
            sheetJob("preload", fillPreload, kSceneryQuality),
            sheetJob("menu", fillMenu),
            sheetJob("menu_common", fillMenuCommon),
            sheetJob("menu_cn", fillChineseMenu),
            sheetJob("splash", addLogo),
            sheetJob("level_common", fillLevelCommon),
            sheetJob("arcade_achivement", fillRecords),
            {"loading", makeLoadingPicture},
            {"icon", [] { savePicture("icon.png", appIcon()); }},
            {"fonts", makeFonts},
            {"texts", makeTextTable}};
}

}  // namespace
}  // namespace assets::screens

int main(int argc, char** argv) {
    return assets::runGroup(argc, argv, assets::screens::jobs());
}
