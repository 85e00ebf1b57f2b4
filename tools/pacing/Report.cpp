/*
 * Judges a mode by the share of attempts that cleared their level and by the median time they
 * took. printReport() cuts the levels into a first stretch, equal stretches between and a last
 * one, has measure() gather the figures for each, and prints every row before it returns one
 * verdict for all targets.
 */
#include "pacing/Report.h"

#include <algorithm>
#include <cstdio>

namespace pacing {
namespace {

constexpr int kStretchesBetween = 5;
/// A stretch may be cleared this much more often than an earlier one by luck alone.
constexpr double kPercentOfChance = 3;

struct Bounds {
    double least;
    double most;
};

constexpr Bounds kFirstLevelsPercent{90, 100};
constexpr Bounds kLastLevelsPercent{15, 60};
constexpr Bounds kTypicalSeconds{60, 180};

struct Stretch {
    int first = 0;
    int last = 0;
    int attempts = 0;
    double percentCleared = 0;
    double medianSeconds = 0;  ///< Of the attempts that cleared their level.
};

// Attempts are matched by the address of their mode, so the caller has to pass the same Mode
// object that the attempts point to, not a copy.
Stretch measure(const Mode& mode, std::span<const Attempt> attempts, int first, int last) {
    Stretch stretch{first, last};
    std::vector<double> seconds;
    for (const Attempt& attempt : attempts) {
        if (attempt.mode != &mode || attempt.level < first || attempt.level > last) continue;
        ++stretch.attempts;
        if (attempt.isCleared()) seconds.push_back(attempt.result.seconds);
    }
    // With nothing cleared both figures stay 0, which also avoids dividing by zero attempts.
    if (!seconds.empty()) {
        std::ranges::sort(seconds);
        stretch.percentCleared = 100.0 * static_cast<double>(seconds.size()) / stretch.attempts;
        // For an even count this is the upper of the two middle values: of 4 times, the third.
        stretch.medianSeconds = seconds[seconds.size() / 2];
    }
    return stretch;
}

void print(const Stretch& stretch) {
    std::printf("  %3d-%-3d %8d %6.0f %% %6.0f s", stretch.first, stretch.last, stretch.attempts,
                stretch.percentCleared, stretch.medianSeconds);
}

bool printVerdict(double value, Bounds bounds, const char* unit) {
    const bool holds = value >= bounds.least && value <= bounds.most;
    std::printf("   %s %.0f to %.0f %s\n", holds ? "within" : "NOT WITHIN", bounds.least, bounds.most, unit);
    return holds;
}

}  // namespace

bool printReport(const Mode& mode, std::span<const Attempt> attempts) {
    std::printf("%-9s attempts  cleared   median\n", mode.scene);
    const Stretch first = measure(mode, attempts, 1, kEndLevels);
    print(first);
    const bool beginsEasy = printVerdict(first.percentCleared, kFirstLevelsPercent, "%");

    // For 400 levels this is 380 / 5 = 76, giving 11-86 up to 315-390. The levels between should
    // divide by 5, or an extra stretch runs into the last levels, and a mode needs at least 25
    // levels for a length above 0.
    const int length = (mode.levels - 2 * kEndLevels) / kStretchesBetween;
    double lowest = first.percentCleared;
    bool falls = true;
    for (int from = kEndLevels + 1; from <= mode.levels - kEndLevels; from += length) {
        const Stretch stretch = measure(mode, attempts, from, from + length - 1);
        // Compared with the lowest stretch so far, not the one before, so that small rises cannot
        // add up: after 70 and 72, a 74 is too much, as it exceeds 70 + 3.
        const bool rises = stretch.percentCleared > lowest + kPercentOfChance;
        print(stretch);
        std::puts(rises ? "   NOT FALLING" : "");
        falls = falls && !rises;
        lowest = std::min(lowest, stretch.percentCleared);
    }

    const Stretch last = measure(mode, attempts, mode.levels - kEndLevels + 1, mode.levels);
    print(last);
    const bool endsHard = printVerdict(last.percentCleared, kLastLevelsPercent, "%");

    const Stretch between = measure(mode, attempts, kEndLevels + 1, mode.levels - kEndLevels);
    print(between);
    // The verdict is printed as a side effect, so it has to come first: after a false operand, &&
    // would skip it and leave the row unfinished.
    return printVerdict(between.medianSeconds, kTypicalSeconds, "s") && beginsEasy && falls && endsHard;
}

void printAttempts(std::span<const Attempt> attempts) {
    for (const Attempt& attempt : attempts) {
        std::printf("%s %d %d %d %.1f %d\n", attempt.mode->scene, attempt.level, attempt.seed,
                    attempt.isCleared() ? 1 : 0, attempt.result.seconds, attempt.result.shots);
    }
}

}  // namespace pacing
