// A chain as a row of runs of one colour, for working out what a shot would set off.
#pragma once

#include <vector>

#include "drive/bot/View.h"

namespace drive::bot {

class Pattern {
public:
    struct Run {
        vortle::BubbleTypes colour;
        int balls;
        int skills;
    };

    struct Reaction {
        /// Those that vanish, both halves of a joined run as one.
        std::vector<Run> cleared;
        /// When nothing does: the length of the run that the ball has become part of.
        int runLength = 0;
        bool splitsRun = false;
    };

    explicit Pattern(const std::vector<SeenBall>& balls);

    /// Puts a ball in before this element, and lets the chain react.
    Reaction shoot(int element, vortle::BubbleTypes colour);
    /// How ready the chain is for a reaction of exactly so many clears: about 1 for each that a single
    /// shot would start, and a fraction of that for each shot more.
    float readinessFor(int clears) const;

private:
    int insert(int element, vortle::BubbleTypes colour, Reaction& reaction);
    bool joinAt(int run);
    int shotsToLink(int behind, int ahead, int links) const;

    std::vector<Run> runs_;
};

}  // namespace drive::bot
