// The counters of one game. The track layer owns them, raises them, and hands them to
// `GameConfig::setStatisticsData` when the game is left.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/WallClock.h"

namespace vortle {

struct StatisticsData {
    int bestCombCount = 0;
    int bestLinkCount = 0;
    int shootBubbleCount = 0;
    int clearBubbleCount = 0;
    int combCount = 0;
    int linkCount = 0;
    std::int64_t startTime = engine::wallclock::now();

    /// The counters of a game that starts now.
    static StatisticsData make() { return {}; }

    /// Whole seconds since the start; 0 if the clock has been set back to before it.
    int getPlayTime() const {
        return static_cast<int>(std::max<std::int64_t>(engine::wallclock::now() - startTime, 0));
    }

    /// These keep the larger value.
    void setBestCombCount(int count) { bestCombCount = std::max(bestCombCount, count); }
    void setBestLinkCount(int count) { bestLinkCount = std::max(bestLinkCount, count); }
};

}  // namespace vortle
