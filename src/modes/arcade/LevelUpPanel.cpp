/*
 * Builds the board shown between two levels and plays it once. The constructor places the words
 * and numbers in a chain that starts at the title; show then fills in both numbers, pops the panel
 * in, lets it drift and takes it out of the scene.
 */
#include "modes/arcade/LevelUpPanel.h"

#include "engine/actions/Actions.h"
#include "modes/screens/Effects.h"
#include "modes/screens/Widgets.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/util/U.h"

namespace vortle {

namespace {

namespace act = engine::act;

constexpr int kLineGap = 10;
constexpr int kBonusGap = 40;
constexpr float kBonusScale = 1.2F;
constexpr float kDriftSeconds = 1;
constexpr float kDriftHeight = 60;

}  // namespace

LevelUpPanel::LevelUpPanel(bool showsTitle) : Panel(nullptr) {
    addPicture(this, "level_up_board.png", 0, Layout::centre());
    Node* title = addPicture(this, "level_up.png", 0, Layout::centre());
    // Hidden rather than left out, because the score word below is placed against it; the layout
    // is thus the same with and without a title.
    title->setVisible(showsTitle);

    Node* scoreWord = createWordLabel("current_score");
    LayoutUtils::outCentreBottom(title, scoreWord, kLineGap, 0);
    currentScoreLabel_ = addNumber();
    LayoutUtils::outCentreBottom(scoreWord, currentScoreLabel_, kLineGap, 0);

    Node* timeWord = createWordLabel("time");
    LayoutUtils::outCentreBottom(currentScoreLabel_, timeWord, kLineGap, -kBonusGap);
    timeBonusLabel_ = addLabel(this, "0", AssetsHelper::FONT_DEFAULT_SMALL, 2);
    timeBonusLabel_->setScale(kBonusScale);
    LayoutUtils::outCentreRight(timeWord, timeBonusLabel_, kBonusGap, 0);
}

void LevelUpPanel::show(unsigned runScore, int timeBonus, std::function<void()> whenGone) {
    timeBonusLabel_->setText(U::parseInt(timeBonus));
    countUp(currentScoreLabel_, static_cast<int>(runScore));
    popIn([this, whenGone = std::move(whenGone)] {
        // whenGone runs once the one-second drift is over but before removeSelf, so the panel is
        // still in the scene during the call.
        runAction(act::sequence({act::moveBy(kDriftSeconds, {0, Layout::toLocalYPix(kDriftHeight)}),
                                 act::call(whenGone), act::removeSelf()}));
    });
}

}  // namespace vortle
