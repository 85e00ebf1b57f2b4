/*
 * Lays the Arcade records out as rows on pages that stand side by side, with ways out to the game
 * and to the menu. init loads the assets before it builds anything from them; initRightLabel then
 * works out the pages and lets addRow place the records one by one. Both ways out log the page and
 * hand the scene change to slideOut.
 */
#include "modes/arcade/ArcadeAchivementScene.h"

#include <algorithm>

#include "core/records/ArcadeAchivementManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Menu.h"
#include "modes/arcade/Medals.h"
#include "modes/screens/Widgets.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/AudioManager.h"
#include "services/layout/Layout.h"
#include "services/navigation/Navigation.h"
#include "services/settings/Config.h"
#include "services/settings/GameConfig.h"
#include "services/ui/Buttons.h"

namespace vortle {

namespace {

using engine::Vec2;

constexpr int kRowsPerPage = 10;
constexpr int kRowHeight = 58;
constexpr Vec2 kRankColumn{150, 0};
constexpr Vec2 kLevelColumn{280, 0};
constexpr Vec2 kScoreColumn{470, 0};

constexpr int kButtonsY = 200;
constexpr int kButtonInset = 120;
// The same name makes the button, shows its state and toggles it, so the three uses must agree.
constexpr const char* kMusicButton = "music_arcade";

}  // namespace

bool ArcadeAchivementScene::init() {
    engine::log("ArcadeAchivementScene init");
    AssetsHelper::loadArcadeAchivementScene();
    startMenuScreen();
    addBackdrop();
    addPicture(contentLayer(), "scoring.png", 1, {Layout::TOTAL_STAR_X, headingY()});
    addButtons();
    initRightLabel();
    return true;
}

void ArcadeAchivementScene::addButtons() {
    addBackButton("back", {kButtonInset, kButtonsY});

    auto* play = makeButton("play", this, &ArcadeAchivementScene::menuNextCallback);
    play->setPosition({Layout::HALF_WIDTH, kButtonsY});
    auto* music = makeButton(kMusicButton, this, &ArcadeAchivementScene::menuMusicCallback);
    music->setPosition({Layout::WIDTH - kButtonInset, kButtonsY});
    showSwitchState(music, kMusicButton, Config::isMusicOn());
    contentLayer()->addChild(engine::Menu::createAtOrigin({play, music}), 1);
}

void ArcadeAchivementScene::initRightLabel() {
    const auto& records = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
    const int count = std::min(static_cast<int>(records.size()), ArcadeAchivementManager::kCapacity);
    // Rounds up: 11 records give (11 + 9) / 10 = 2 pages. Without records the max still leaves one
    // empty page.
    addPages(std::max(1, (count + kRowsPerPage - 1) / kRowsPerPage), Layout::WIDTH, Layout::PAGE_DOT_Y);
    for (int index = 0; index < count; ++index) addRow(index, records[index]);
}

// The index is the place in the list; nothing is sorted here, so the records must come in the
// order in which they are to be shown.
void ArcadeAchivementScene::addRow(int index, ArcadeRecord record) {
    // The quotient picks the page and the remainder the row: index 12 lies one screen width to the
    // right and 2 * 58 = 116 below the first row.
    const Vec2 row(index / kRowsPerPage * Layout::WIDTH,
                   Layout::HEIGHT - Layout::TOP_LEVEL_LABEL_GAP - index % kRowsPerPage * kRowHeight);
    const char* font = AssetsHelper::FONT_COMB;
    // The first places get a picture, as far as there are pictures; later ones show their number
    // counted from 1.
    if (index < std::ssize(kMedalPictures)) {
        addPicture(strip(), kMedalPictures[index], 0, row + kRankColumn);
    } else {
        addLabel(strip(), std::to_string(index + 1), font, 2, row + kRankColumn);
    }
    addLabel(strip(), engine::format("Level-%d", record.level), font, 0, row + kLevelColumn);
    addLabel(strip(), std::to_string(record.score), font, 0, row + kScoreColumn);
}

// Adds nothing but the logs. The page is read twice because the inherited handling may change it.
void ArcadeAchivementScene::onTouchEnded(const engine::Touch& touch) {
    engine::log("index1:%d, underPage1:%d", currentPage(), lastPage());
    PagedScreen::onTouchEnded(touch);
    engine::log("index2:%d, underPage2:%d", currentPage(), lastPage());
}

void ArcadeAchivementScene::menuNextCallback(engine::MenuItem* /*sender*/) {
    // A tap during the slide must not start a second scene change.
    if (isLeaving()) return;
    AudioManager::playButton();
    logPage();
    // The callback captures nothing, so it does not depend on this scene. It sets the mode before
    // the loading screen opens.
    slideOut([] {
        GameConfig::setCurrentGameMode(GAME_MODE_ARCADE);
        Navigation::openThroughLoading(TARGET_SCENE_ARCADE);
    });
}

void ArcadeAchivementScene::menuMusicCallback(engine::MenuItem* sender) {
    toggleMenuMusic(sender, kMusicButton);
}

void ArcadeAchivementScene::goBack() {
    logPage();
    slideOut([] { Navigation::open(SceneId::Menu); });
}

void ArcadeAchivementScene::logPage() const {
    // The two formats differ in the separator: the first page logs "index=0", the fourth
    // "index:3".
    engine::log(currentPage() == 0 ? "index=%d" : "index:%d", currentPage());
}

}  // namespace vortle
