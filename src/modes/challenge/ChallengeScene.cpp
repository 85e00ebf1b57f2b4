/*
 * Fits the common season screen to a play measured in seconds or shots. makeGameLayer keeps the
 * board, whose tally later supplies the result for the panels and the record. On the levels listed
 * in kHelpLevels, a timer slides in a help panel and holds the play until its back button is
 * pressed. isHelpOpen_ and wasPausedBeforeHelp_ carry the state between those steps.
 */
#include "modes/challenge/ChallengeScene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "modes/challenge/ChallengeCampaign.h"
#include "modes/challenge/ChallengeGameLayer.h"
#include "modes/challenge/HelpPages.h"
#include "modes/screens/Effects.h"
#include "modes/screens/Widgets.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/ui/Buttons.h"
#include "services/util/U.h"

namespace vortle {

namespace {

constexpr GameScene::Style kStyle{
    .mode = GAME_MODE_CHALLENGE,
    .pauseButton = {2, 126},
    .doubleButton = {5, 119},
    .offersDoubleSpeed = true,
    .takesKeys = false,
    .keepsFirstMap = false,
};

constexpr SeasonScene::PanelStyle kPanelStyle{.pauseNameDrop = 0, .endButtonsLift = 0, .rateLevels = {31}};
constexpr engine::Vec2 kRateOffset{110, -140};

/// The level that shows each help page.
constexpr std::array<int, helppages::kCount> kHelpLevels{20, 31};
constexpr float kHelpDelay = 2.7F;
constexpr float kHelpSlideSeconds = 0.5F;
constexpr int kHelpBackShift = 15;
constexpr int kHelpBackY = 130;

}  // namespace

ChallengeScene::ChallengeScene() : SeasonScene("ChallengeScene", kChallengeCampaign, kStyle, kPanelStyle) {}

// Keeps the board under its own type, since the tally and the timer are not reached through
// TrackLayer. The pointer is null when the level cannot be played.
TrackLayer* ChallengeScene::makeGameLayer(const Level& level) {
    return board_ = ChallengeGameLayer::create(level);
}

void ChallengeScene::initPanels() {
    SeasonScene::initPanels();
    initHelpLayer();
    engine::log("ChallengeScene init!!!");
}

// The label and the number are chosen by the same test, so a level with both limits shows its
// time. The last line starts without a value, which showResult fills in.
void ChallengeScene::fillClearedPanel(ClearedPanel& panel) {
    constexpr int kNumberGap = 20;
    panel.addHistoryLine(/*shift=*/35, /*numberGap=*/55);
    panel.addLine(hasTimeLimit() ? "goal_max_time" : "goal_max_shoot", 1, kNumberGap,
                  U::parseInt(hasTimeLimit() ? level().getMaxTime() : level().getMaxShoots()));
    finalScoreLabel_ = panel.addLine("final_score_name", 1, kNumberGap);
}

void ChallengeScene::fillFailedPanel(Panel& panel) {
    Node* label = addLabel(&panel, "Try it again !", AssetsHelper::getPauseFont(), 0);
    label->setScale(1.3F);
    LayoutUtils::inCentre(panel.board(), label, 0, 0);
}

// The first button must be placed before the second, which is set beside it.
void ChallengeScene::placeRateButtons(Node* rate, Node* noThanks) const {
    rate->setPosition(Layout::centre() + kRateOffset);
    LayoutUtils::outCentreLeft(rate, noThanks, Layout::LAYER_PAUSE_WORD_GAP, 0);
}

// On other levels this returns early, so helpPanel_ stays null and the help is never scheduled.
void ChallengeScene::initHelpLayer() {
    const auto* found = std::ranges::find(kHelpLevels, currentLevel());
    if (found == kHelpLevels.end()) return;

    AssetsHelper::addImage(helppages::kSheet);
    const int page = static_cast<int>(found - kHelpLevels.begin()) + 1;
    helpPanel_ = addPanel<Panel>(helppages::picture(page).c_str());
    auto* back = makeButton(helppages::kBackButton, this, &ChallengeScene::menuHelpBackButtonCallBack);
    back->setPosition({Layout::HALF_WIDTH + kHelpBackShift, kHelpBackY});
    helpPanel_->addMenu({back}, 2);
    scheduleOnce("showHelpLayer", kHelpDelay, [this](float) { showHelpLayer(); });
}

void ChallengeScene::showHelpLayer() {
    // The play can end within the delay, and then the help must not cover the result.
    if (status() == Status::Cleared || status() == Status::Failed) return;
    isHelpOpen_ = true;
    helpPanel_->slideIn(kHelpSlideSeconds);
    pauseGameWaitHelpShow();
}

void ChallengeScene::pauseGameWaitHelpShow() {
    engine::log("ChallengeScene pauseGameWaitHelpShow");
    // Must be read before holdPlay, so that a pause already in force is told apart from the one
    // made for the help.
    wasPausedBeforeHelp_ = status() == Status::Paused;
    if (wasPausedBeforeHelp_ || board_->getIsRollIn()) engine::log("ChallengeScene BallRollIn");
    holdPlay();
}

void ChallengeScene::menuHelpBackButtonCallBack(engine::MenuItem* /*sender*/) {
    // Clearing the flag as it is tested makes a second press during the slide do nothing, and lets
    // canResume agree again before releasePlay is called.
    if (!std::exchange(isHelpOpen_, false)) return;
    if (status() == Status::Paused && !wasPausedBeforeHelp_) releasePlay();
    helpPanel_->slideOut();
}

// The result is in seconds under a time limit and in shots otherwise, whatever the name says.
int ChallengeScene::calcPlayTime() const {
    const PlayInfo& tally = board_->getPlayInfo();
    return hasTimeLimit() ? tally.getPlayTime() : tally.getPlayShoots();
}

// A best score of 0 is taken as no record yet, so this play's own result is shown in its place.
void ChallengeScene::prepareClearedPanel() {
    clearedPanel().showHistory(bestScore() != 0 ? bestScore() : static_cast<unsigned>(calcPlayTime()));
}

Record ChallengeScene::createRecord() {
    return Record::make(board_->getStars(), calcPlayTime());
}

void ChallengeScene::showResult(const Record& result) {
    countUp(finalScoreLabel_, static_cast<int>(result.score));
}

// The clock is stopped here too, so that it does not tick on behind the failed panel.
void ChallengeScene::levelFailedCallback() {
    SeasonScene::levelFailedCallback();
    board_->removeGamePlayTiming();
}

}  // namespace vortle
