/*
 * Stacks the texts of the pause panel: the level's name hangs from the board's top, the best-score
 * word from the name, and the value from the word. Each is placed from the one before, so a change
 * to the name's inset moves them all.
 */
#include "modes/screens/panels/PausePanel.h"

#include "modes/screens/Widgets.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"

namespace vortle {

namespace {

constexpr float kBestScale = 0.8F;
// Multiplying before dividing keeps the fraction in whole numbers: a gap of 50 gives -60, while 6
// / 5 taken first would give -50.
constexpr int kBestWordShift = -Layout::LAYER_PAUSE_WORD_GAP * 6 / 5;
constexpr int kBestWordDrop = Layout::LAYER_PAUSE_WORD_GAP / 2;
/// Placement goes by unscaled sizes, which leaves room between the two shrunk labels.
constexpr int kBestValueGap = -10;

}  // namespace

PausePanel::PausePanel(const std::string& levelName, int nameInset, unsigned bestScore) {
    auto* name = addLabel(this, levelName, AssetsHelper::getPauseFont(), 2);
    name->setScale(Layout::FONT_PAUSE_SCALE);
    LayoutUtils::inCentreTop(board(), name, nameInset, 0);
    if (bestScore == 0) return;

    auto* word = addWord("high_score", kBestScale);
    LayoutUtils::onCentreBottom(name, word, kBestWordShift, -kBestWordDrop);
    auto* value = addLabel(this, std::to_string(bestScore), AssetsHelper::getPauseFont(), 2);
    value->setScale(kBestScale);
    LayoutUtils::outCentreRight(word, value, kBestValueGap, 0);
}

}  // namespace vortle
