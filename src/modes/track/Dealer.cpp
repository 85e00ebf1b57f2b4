/*
 * Takes stock of the tracks and draws new balls to suit them. A survey turns the colours in the
 * chains into a bit set and raises the shared skill flag; the board draw reads that set and the
 * skill draw reads that flag. Both go by the last survey, so randomBall repeats it before it
 * draws.
 */
#include "modes/track/Dealer.h"

#include <bit>

#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"
#include "services/util/GameUtils.h"

namespace vortle {

void Dealer::surveyBoard() {
    unsigned colours = 0;
    bool hasSkill = false;
    for (const auto& track : game_.tracks()) {
        for (const Ball* ball : track->chain().balls()) {
            colours |= 1U << ball->bubbleType;
            hasSkill |= ball->getSkill() > BUBBLE_SKILL_NONE;
        }
    }
    coloursOnBoard_ = colours;
    // A survey can raise this flag but not lower it.
    game_.state().skillInPlay |= hasSkill;
}

BubbleTypes Dealer::drawLevelColour() const {
    const int draw = GameUtils::random(1, kPercent);
    for (const BubbleProbability& range : game_.level().getBubbleProbability()) {
        if (range.isInRange(draw))
            return isColour(range.getBubbleType()) ? range.getBubbleType() : BUBBLE_TYPE_A;
    }
    return BUBBLE_TYPE_A;
}

BubbleTypes Dealer::drawBoardColour() const {
    if (coloursOnBoard_ == 0) return BUBBLE_TYPE_A;
    // With A, C and D on the tracks and a draw of 2, the loop passes over A and C and stops at D.
    // An absent colour such as B uses up none of the draw.
    int toPassOver = GameUtils::random(0, std::popcount(coloursOnBoard_) - 1);
    int colour = BUBBLE_TYPE_A;
    while (!isOnBoard(colour) || toPassOver-- > 0) ++colour;
    return static_cast<BubbleTypes>(colour);
}

BubbleSkills Dealer::drawSkill(int range) const {
    const int draw = GameUtils::random(1, range);
    if (game_.state().skillInPlay) return BUBBLE_SKILL_NONE;
    // If the ranges cover 1 to 10, a draw up to 100 gives a skill in 10% of cases, and one up to
    // 200 in 5%.
    for (const SkillProbability& skill : game_.level().getSkillProbability()) {
        if (skill.isInRange(draw)) return skill.getSkill();
    }
    return BUBBLE_SKILL_NONE;
}

Ball* Dealer::randomBall(engine::Vec2 at) {
    surveyBoard();
    const BubbleTypes colour = drawBoardColour();
    return makeBall({colour, drawSkill()}, at);
}

}  // namespace vortle
