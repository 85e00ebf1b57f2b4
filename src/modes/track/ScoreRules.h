// What clears, bonuses and spare seconds are worth. Each mode's statistics class derives from it.
#pragma once

namespace vortle {

struct ScoreRules {
    static constexpr int countJumpScore(int balls) {
        if (balls <= 3) return 20 * balls;
        return balls == 4 ? 160 : 60 * balls;
    }
    static constexpr int countFallScore(int balls) { return 50 * balls; }
    static constexpr int countCombScore(int combo) { return 50 * combo; }
    static constexpr int countLinkRemoveScore(int links) { return 100 * links; }

    /// A score that outgrows an int wraps, as the Arcade run's is read back unsigned.
    static constexpr int countTotalScore(int spareSeconds, int score) {
        return static_cast<int>(50LL * spareSeconds + score);
    }

    static constexpr int countStars(int score, int base) {
        const int lead = score - base;
        if (lead >= 8000) return 3;
        return lead > 4000 ? 2 : 1;
    }
};

}  // namespace vortle
