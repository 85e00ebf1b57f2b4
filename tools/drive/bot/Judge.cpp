/*
 * Puts a price on what a ball of one colour can do. The constructor turns each chain into a
 * Pattern and notes how ready it is for the chain reactions wished for; ofSlot() then plays a shot
 * on a copy and weighs the balls cleared, the run joined and the change in readiness. Danger
 * raises the price of clears, above all near the head, and lowers that of prizes and preparations.
 * Prices are compared with each other and with the costs in the bot's plan, so changing one
 * constant shifts all these choices.
 */
#include "drive/bot/Judge.h"

#include <algorithm>

namespace drive::bot {

namespace {

constexpr float kBall = 10;
constexpr float kWishedBall = 22;
constexpr float kSkill = 20;
constexpr float kLink = 15;
constexpr float kWishedChain = 220;
constexpr float kChainReadiness = 90;
constexpr float kComboStep = 12;

constexpr float kPair = 6;
constexpr float kWishedPair = 12;
constexpr float kStray = -7;
constexpr float kSplit = -8;
constexpr float kMiss = -3;

constexpr float kStar = 110;
constexpr float kBird = 55;

}  // namespace

Judge::Judge(const View& view, vortle::BubbleTypes colour)
    : view_(view), colour_(colour), danger_(view.danger()) {
    for (const SeenChain& chain : view.chains) {
        Pattern pattern(chain.balls);
        const float readiness = readinessOf(pattern);
        // One slot more than there are balls, for a shot that joins after the last.
        chains_.push_back(
            {std::move(pattern), readiness, std::vector<std::optional<float>>(chain.balls.size() + 1)});
    }
}

float Judge::ofSlot(int chain, int element) {
    std::optional<float>& value = chains_[chain].slots[element];
    // Worked out once for each slot, as many neighbouring rays end in the same one.
    if (!value) value = workOutSlot(chain, element);
    return *value;
}

float Judge::workOutSlot(int chain, int element) {
    // shoot() changes the pattern, so it works on a copy and the chain's own stays as it was seen.
    trial_ = chains_[chain].pattern;
    const Pattern::Reaction reaction = trial_.shoot(element, colour_);
    // Without danger, a rise in readiness from 0.18 to 0.45 is worth 24.3. A shot that spoils a
    // prepared chain gets a negative amount.
    const float prepared = (readinessOf(trial_) - chains_[chain].readiness) * kChainReadiness * (1 - danger_);

    // Near the exit, the balls at the head matter most, and any ball added hurts.
    const SeenChain& seen = view_.chains[chain];
    // The size is not 0 for the slots a Fan asks for, as they come from a ball that was hit.
    const float headward = static_cast<float>(element) / static_cast<float>(seen.balls.size());
    const float danger = seen.danger();
    if (!reaction.cleared.empty()) {
        // At a danger of 0.5, a clear at the very head counts 2.5 times, one at the rear 1.5
        // times.
        return ofClears(reaction.cleared) * (1 + danger * (1 + 2 * headward)) + prepared;
    }

    const float pair = view_.wishes.colours[colour_] ? kWishedPair : kPair;
    const float placed = reaction.runLength > 1 ? pair * (1 + danger * headward) : kStray * (1 + danger);
    return placed + (reaction.splitsRun ? kSplit : 0) + prepared + ofBrokenCombo();
}

float Judge::ofClears(const std::vector<Pattern::Run>& cleared) const {
    const int clears = static_cast<int>(cleared.size());
    // Runs of 3 and 4 plain balls with no wishes give 15 + 30 + 40 = 85. The list must not be
    // empty, or the link bonus would turn negative; the caller checks that.
    float value = kLink * static_cast<float>(clears - 1);
    for (const Pattern::Run& run : cleared) {
        value += ofBall(run.colour) * static_cast<float>(run.balls) + kSkill * static_cast<float>(run.skills);
    }
    // Only the exact number of clears earns this: a reaction of three does not fulfil a wish for
    // two.
    if (std::ranges::count(view_.wishes.chains, clears) > 0) value += kWishedChain;
    if (view_.wishes.combo) value += kComboStep * static_cast<float>(clears);
    return value;
}

float Judge::ofBall(vortle::BubbleTypes colour) const {
    return view_.wishes.colours[colour] ? kWishedBall : kBall;
}

float Judge::ofBrokenCombo() const {
    // Grows with the combo at stake: losing one of 3 costs 36, which can push every shot below 0
    // and make the bot wait.
    return view_.wishes.combo ? -kComboStep * static_cast<float>(view_.combo) : 0;
}

float Judge::readinessOf(const Pattern& pattern) const {
    float readiness = 0;
    for (const int clears : view_.wishes.chains) readiness += pattern.readinessFor(clears);
    return readiness;
}

float Judge::ofPrize(const Prize& prize) const {
    return (prize.isStar ? kStar : kBird) * (1 - danger_);
}

float Judge::ofMiss() const {
    return kMiss + ofBrokenCombo();
}

}  // namespace drive::bot
