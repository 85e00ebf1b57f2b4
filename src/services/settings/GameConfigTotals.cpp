// The lifetime totals and best values.
#include "engine/base/Log.h"
#include "services/settings/Config.h"
#include "services/settings/GameConfig.h"
#include "services/settings/Setting.h"
#include "services/settings/StatisticsData.h"

namespace vortle {
namespace {

constexpr Setting<int> kArcadeBestScore{"arcade_best_score", 0};
constexpr Setting<int> kArcadeBestLevel{"arcade_best_level", 1};
constexpr Setting<int> kBestCombCount{"best_comb_count", 0};
constexpr Setting<int> kBestLinkCount{"best_link_count", 0};
constexpr Setting<int> kShootBubbleCount{"shoot_bubble_count", 0};
constexpr Setting<int> kClearBubbleCount{"clear_bubble_count", 0};
constexpr Setting<int> kPlayGameTime{"play_game_time", 0};
constexpr Setting<int> kCombCount{"comb_count", 0};
constexpr Setting<int> kLinkCount{"link_count", 0};

// Only changes the value in memory, so that several updates can share the one flush at the end of
// the calling method.
void raiseTo(const Setting<int>& best, int value) {
    if (value > best.get()) best.write(value);
}

// Totals are shown unsigned, so they may run on past the largest int.
void addTo(const Setting<int>& total, int amount) {
    // Unsigned addition wraps where signed addition would be undefined: 2147483647 plus 1 is
    // stored as -2147483648 and reads as 2147483648 once cast to unsigned.
    total.write(static_cast<int>(static_cast<unsigned>(total.get()) + static_cast<unsigned>(amount)));
}

}  // namespace

void GameConfig::setArcadeBestScore(unsigned score, int level) {
    // Compared unsigned, which raiseTo cannot do: a best of 3000000000 is stored as a negative
    // int, and there any small score would seem to beat it.
    if (score > getArcadeBestScore()) kArcadeBestScore.write(static_cast<int>(score));
    raiseTo(kArcadeBestLevel, level);
    Config::flush();
}

// Call it once per game: the bests can be passed again without effect, but the totals would count
// the same game twice.
void GameConfig::setStatisticsData(const StatisticsData& data) {
    raiseTo(kBestCombCount, data.bestCombCount);
    raiseTo(kBestLinkCount, data.bestLinkCount);
    addTo(kShootBubbleCount, data.shootBubbleCount);
    addTo(kClearBubbleCount, data.clearBubbleCount);
    // Play time is measured at this call, from startTime to now, so a late call counts the wait as
    // well.
    addTo(kPlayGameTime, data.getPlayTime());
    // Logs the new lifetime total, not the time of this game; a written value can be read back
    // before the flush.
    engine::log("Time is %u", static_cast<unsigned>(getPlayGameTime()));
    addTo(kCombCount, data.combCount);
    addTo(kLinkCount, data.linkCount);
    Config::flush();
}

unsigned GameConfig::getArcadeBestScore() {
    return static_cast<unsigned>(kArcadeBestScore.get());
}

int GameConfig::getArcadeBestLevel() {
    return kArcadeBestLevel.get();
}

int GameConfig::getBestCombCount() {
    return kBestCombCount.get();
}

int GameConfig::getBestLinkCount() {
    return kBestLinkCount.get();
}

int GameConfig::getShootBubbleCount() {
    return kShootBubbleCount.get();
}

int GameConfig::getClearBubbleCount() {
    return kClearBubbleCount.get();
}

int GameConfig::getPlayGameTime() {
    return kPlayGameTime.get();
}

int GameConfig::getCombCount() {
    return kCombCount.get();
}

int GameConfig::getLinkCount() {
    return kLinkCount.get();
}

}  // namespace vortle
