/*
 * Keeps counts by type for colours and chain lengths, and compares them with a level's goals. The
 * constructor makes the entries, and later calls only raise those that exist.
 */
#include "modes/challenge/PlayInfo.h"

#include <algorithm>

namespace vortle {

namespace {

constexpr int kLongestCountedChain = 4;

using Counts = std::vector<TypeNums>;

// Only an exact match is raised: a chain of 3 does not count towards 2, and one of 5 has no entry
// and is dropped.
void raise(Counts& counts, int type) {
    for (TypeNums& count : counts) {
        if (count.getType() == type) count.setNums(count.getNums() + 1);
    }
}

int countOf(const Counts& counts, int type, int whenNotCounted = 0) {
    const auto found = std::ranges::find(counts, type, &TypeNums::getType);
    return found == counts.end() ? whenNotCounted : found->getNums();
}

// A missing type answers with the goal's own number and so passes. An empty goal list passes as
// well.
bool meets(const Counts& counts, const Counts& goals) {
    return std::ranges::all_of(goals, [&](TypeNums goal) {
        return countOf(counts, goal.getType(), goal.getNums()) >= goal.getNums();
    });
}

}  // namespace

PlayInfo::PlayInfo() {
    for (int colour = BUBBLE_TYPE_A; colour <= BUBBLE_TYPE_G; ++colour) addPlayBubbles({colour, 0});
    for (int clears = 1; clears <= kLongestCountedChain; ++clears) addPlayChains({clears, 0});
}

void PlayInfo::addPlayInfoForChains(int clears) {
    raise(playChains_, clears);
}

void PlayInfo::addPlayinfoForBubbles(int colour) {
    raise(playBubbles_, colour);
}

int PlayInfo::chainsOf(int clears) const {
    return countOf(playChains_, clears);
}

int PlayInfo::bubblesOf(int colour) const {
    return countOf(playBubbles_, colour);
}

bool PlayInfo::meetsGoalsOf(const Level& level) const {
    return playComb_ >= level.getCombGoal() && meets(playChains_, level.getChainGoals()) &&
           meets(playBubbles_, level.getBubbleGoals());
}

}  // namespace vortle
