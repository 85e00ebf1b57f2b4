/*
 * Builds the screen once in init: background and dialog first, then the buttons, then two columns
 * of labels placed against the dialog. The values are read a single time into a list of rows, and
 * both columns walk that list in the same order, so a caption and its value meet at the same
 * height. The buttons and the back key end in the callbacks below, and leaving goes through a
 * slide-out whose callback opens the menu scene.
 */
#include "core/statistics/AchivementScene.h"

#include "core/records/AchivementManager.h"
#include "core/statistics/GameCenterUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/AudioManager.h"
#include "services/assets/TextFactory.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/navigation/Navigation.h"
#include "services/settings/GameConfig.h"
#include "services/ui/Buttons.h"

namespace vortle {
namespace {

constexpr int kDialogTag = 101;
// The back menu goes to the controls layer and the dialog's buttons to the content layer, so only
// the latter share a parent with the labels.
constexpr int kBackMenuZ = 1;
constexpr int kDialogMenuZ = 2;
constexpr int kLabelZ = 5;
constexpr float kTitleScale = 1.3f;
constexpr unsigned kSecondsPerMinute = 60;

// The row, counted from the top, that the others are stacked above and below.
constexpr int kAnchorRow = 5;

// How far above the dialog's centre a row's label stands. All labels are one line of the same font.
int heightOfRow(int row, const engine::Node* label) {
    // The label's own height is part of the pitch, so it must have its text and font before this
    // is called. With a height of 30 and a gap of 10 the pitch is 40: row 0 stands 200 above
    // ACHIVEMENT_LAYER_TOP_GAP, row 5 right at it and row 8 120 below.
    const int pitch = static_cast<int>(label->contentSize().height) + Layout::ACHIVEMENT_LAYER_ITEM_GAP;
    return Layout::ACHIVEMENT_LAYER_TOP_GAP + (kAnchorRow - row) * pitch;
}

std::string unsignedText(int total) {
    // Takes the int as an unsigned count, so a total that has passed 2147483647 and is held as a
    // negative number still prints as a count: -2147483648 gives 2147483648.
    return std::to_string(static_cast<unsigned>(total));
}

}  // namespace

engine::Scene* AchivementScene::scene() {
    return engine::Scene::createWith<AchivementScene>();
}

bool AchivementScene::init() {
    AssetsHelper::loadAchivementScene();
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    auto* background = engine::Sprite::createWithFrameName("black.png");
    background->setPosition(Layout::centre());
    addChild(background);

    // Set before the three init calls below, which hand dialog_ to the layout helpers as the frame
    // to place against. The labels and buttons themselves become children of the content layer,
    // not of the dialog.
    dialog_ = engine::Sprite::createWithFrameName("game_dialog.png");
    dialog_->setPosition(Layout::centre());
    contentLayer()->addChild(dialog_, 0, kDialogTag);

    initButtons();
    const std::vector<Row> rows = readRows();
    initLeftLabel(rows);
    initRightLabel(rows);

    slideIn();
    setKeysEnabled(true);
    return true;
}

std::vector<AchivementScene::Row> AchivementScene::readRows() {
    const AchivementManager& records = *AchivementManager::sharedAchivementManager();
    // Whole minutes, rounded down: 3599 seconds show as 59min.
    const unsigned minutes = static_cast<unsigned>(GameConfig::getPlayGameTime()) / kSecondsPerMinute;
    // The order here is the order on the screen, and both columns take their texts and heights
    // from it. A tenth row would stand four pitches below the anchor row.
    return {
        {"puzzle_all_star", std::to_string(records.getAllStar(GAME_MODE_PUZZLE))},
        {"puzzle_all_score", std::to_string(records.getAllScore(GAME_MODE_PUZZLE))},
        {"arcade_best_level", std::to_string(GameConfig::getArcadeBestLevel())},
        {"arcade_best_score", std::to_string(GameConfig::getArcadeBestScore())},
        {"shoot_bubbles", unsignedText(GameConfig::getShootBubbleCount())},
        {"clear_bubbles", unsignedText(GameConfig::getClearBubbleCount())},
        {"play_game_time", engine::format("%dmin", static_cast<int>(minutes))},
        {"best_comb_count", std::to_string(GameConfig::getBestCombCount())},
        {"best_link_count", std::to_string(GameConfig::getBestLinkCount())},
    };
}

void AchivementScene::initButtons() {
    auto* leaderboard = makeButton("leaderboard", this, &AchivementScene::menuLeaderboardCallback);
    LayoutUtils::inLeftBottom(dialog_, leaderboard, Layout::ACHIVEMENT_LAYER_MENUITEM_LEFT_GAP,
                              Layout::ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP);
    auto* achievements = makeButton("achievements", this, &AchivementScene::menuAchievementsCallback);
    LayoutUtils::inRightBottom(dialog_, achievements, Layout::ACHIVEMENT_LAYER_MENUITEM_RIGHT_GAP,
                               Layout::ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP);
    contentLayer()->addChild(engine::Menu::createAtOrigin({leaderboard, achievements}), kDialogMenuZ);

    auto* back = makeButton("back", this, &AchivementScene::menuBackCallback);
    back->setPosition({Layout::BACK_GRADE_X, Layout::BACK_GRADE_Y});
    controlsLayer()->addChild(engine::Menu::createAtOrigin({back}), kBackMenuZ);
}

void AchivementScene::initLeftLabel(std::span<const Row> rows) {
    const TextFactory& texts = *TextFactory::sharedInstance();

    auto* title = createWordLabel(texts.get("my_achivement"));
    title->setScale(kTitleScale);
    LayoutUtils::inCentreTop(dialog_, title, Layout::ACHIVEMENT_LABEL_Y, 0);

    for (int index = 0; const Row& row : rows) {
        auto* label = createWordLabel(texts.get(row.textKey));
        LayoutUtils::inCentreLeft(dialog_, label, Layout::ACHIVEMENT_LAYER_LEFT_GAP,
                                  heightOfRow(index++, label));
    }
}

void AchivementScene::initRightLabel(std::span<const Row> rows) {
    for (int index = 0; const Row& row : rows) {
        auto* label = createWordLabel(row.value);
        LayoutUtils::inCentreRight(dialog_, label, Layout::ACHIVEMENT_LAYER_RIGHT_GAP,
                                   heightOfRow(index++, label));
    }
}

engine::Label* AchivementScene::createWordLabel(const std::string& text) {
    auto* label = engine::BitmapLabel::create(text, AssetsHelper::FONT_DEFAULT);
    contentLayer()->addChild(label, kLabelZ);
    return label;
}

void AchivementScene::menuLeaderboardCallback(Node*) {
    AudioManager::playButton();
    GameCenterUtils::openLeaderboard();
}

void AchivementScene::menuAchievementsCallback(Node*) {
    AudioManager::playButton();
    GameCenterUtils::openAchievement();
}

void AchivementScene::menuBackCallback(Node*) {
    AudioManager::playButton();
    leaveScene();
}

void AchivementScene::onKeyReleased(engine::Key key) {
    // The key takes the button's path, click sound included. The callback ignores its sender, so
    // null will do.
    if (key == engine::Key::Back) menuBackCallback(nullptr);
}

void AchivementScene::leaveScene() {
    // The menu is opened from the callback handed to slideOut, not here, so the slide can run
    // before the scene changes. The lambda holds a bare this, so the scene must still exist when
    // it is called.
    slideOut([this] { leaveSceneCallback(); });
}

void AchivementScene::leaveSceneCallback() {
    Navigation::open(SceneId::Menu);
}

}  // namespace vortle
