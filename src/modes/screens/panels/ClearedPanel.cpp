/*
 * Lays out the cleared panel and plays its ending as a chain of animations. showStars starts the
 * first star; each landing starts the next one taken, and the last landing brings in the badge if
 * the result is a new best. taken_ and isNewBest_ carry the outcome through these callbacks.
 * addHistoryLine must be called before addLine and showHistory, which use the nodes it creates.
 */
#include "modes/screens/panels/ClearedPanel.h"

#include "modes/screens/Widgets.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/util/U.h"

namespace vortle {

namespace {

using engine::Vec2;

constexpr int kStarZ = 2;
constexpr int kBadgeZ = 3;
constexpr int kHistoryDrop = Layout::LEVEL_LAYER_ITEM_GAP + 10;
// Stars and badge cross the panel in mirrored horizontal directions. Each starts at minus its
// flight and then travels the flight, which brings it back exactly to its place.
constexpr Vec2 kStarFlight{Layout::LEVEL_CLEARD_STAR_OFFSET, Layout::LEVEL_CLEARD_STAR_OFFSET};
constexpr Vec2 kBadgeFlight{-Layout::LEVEL_CLEARD_STAR_OFFSET, Layout::LEVEL_CLEARD_STAR_OFFSET};

}  // namespace

ClearedPanel::ClearedPanel() : badge_(U::getSpriteOfLocale("new_highscore.png")) {
    addChild(badge_, kBadgeZ);
    badge_->setVisible(false);
    LayoutUtils::onCentreTop(board(), badge_, 0, Layout::NEW_HIGH_SCORE);
    addTitle("level_cleared.png");

    const Vec2 middle(Layout::LEVEL_CLEARD_MID_STAR_X, Layout::LEVEL_CLEARD_MID_STAR_Y);
    // All three slots are created in the middle. The outer two are then moved to either side of
    // slots_[1], which stays.
    for (Node*& slot : slots_) slot = addPicture(this, "large_star_black.png", kStarZ, middle);
    LayoutUtils::outCentreLeft(slots_[1], slots_[0], Layout::LEVEL_CLEARD_STAR_GAP, 0);
    LayoutUtils::outCentreRight(slots_[1], slots_[2], Layout::LEVEL_CLEARD_STAR_GAP, 0);
}

void ClearedPanel::addHistoryLine(int shift, int numberGap) {
    // The hidden word still becomes lastWord_, so the lines below keep their places whether or not
    // a history is shown.
    lastWord_ = historyWord_ = addWord("history_high_score");
    historyWord_->setVisible(false);
    LayoutUtils::inCentreBottom(slots_[0], historyWord_, -kHistoryDrop, shift);
    historyNumber_ = addNumber("");
    LayoutUtils::outCentreRight(historyWord_, historyNumber_, numberGap, 0);
}

void ClearedPanel::showHistory(unsigned bestScore) {
    historyWord_->setVisible(true);
    historyNumber_->setText(std::to_string(bestScore));
}

engine::Label* ClearedPanel::addLine(const char* textKey, float wordScale, int numberGap,
                                     const std::string& number) {
    Node* word = addWord(textKey, wordScale);
    // The negative gap puts the word beneath the last one. Then this word becomes the one from
    // which the next line hangs.
    LayoutUtils::inCentreBottom(lastWord_, word, -Layout::LEVEL_LAYER_ITEM_GAP, 0);
    lastWord_ = word;
    engine::Label* label = addNumber(number);
    LayoutUtils::outCentreRight(word, label, numberGap, 0);
    return label;
}

void ClearedPanel::showStars(std::map<int, bool> taken, bool isNewBest) {
    taken_ = std::move(taken);
    isNewBest_ = isNewBest;
    showStar(1);
}

bool ClearedPanel::showStar(int from) {
    for (int number = from; number <= std::ssize(slots_); ++number) {
        // A number missing from the map reads as false, and so counts as not taken.
        if (!taken_[number]) continue;
        auto* star = addPicture(this, "large_star.png", kStarZ, slots_[number - 1]->position());
        stamp(star, -kStarFlight, kStarFlight, 1, [this, number, star] { onStarLanded(number, *star); });
        return true;
    }
    return false;
}

// With stars 1 and 3 taken, star 1 lands without a burst because slot 2 is empty. showStar(2)
// skips to star 3, which bursts as the last slot; showStar(4) then finds nothing, and the badge
// has its turn.
void ClearedPanel::onStarLanded(int number, const engine::Sprite& star) {
    // A star that leaves an empty slot to its right lands quietly.
    if (number == std::ssize(slots_) || taken_[number + 1]) showStarExploading(star);
    if (!showStar(number + 1)) countTotalScore();
}

void ClearedPanel::countTotalScore() {
    if (!isNewBest_) return;
    stamp(badge_, -kBadgeFlight, kBadgeFlight, 1, [this] { showStarExploading(*badge_); });
}

}  // namespace vortle
