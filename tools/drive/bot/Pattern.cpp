#include "drive/bot/Pattern.h"

#include <algorithm>
#include <array>

namespace drive::bot {

using vortle::BubbleTypes;
using vortle::isColour;

namespace {

constexpr int kShortestClear = 3;
constexpr int kOutOfReach = 99;
/// By the shots still needed, from one.
constexpr std::array kReadiness{1.0F, 0.45F, 0.18F, 0.06F, 0.02F, 0.005F};

int ballsLacking(int balls) {
    return std::max(kShortestClear - balls, 0);
}

}  // namespace

Pattern::Pattern(const std::vector<SeenBall>& balls) {
    for (const SeenBall& ball : balls) {
        runs_.push_back({ball.colour, 1, ball.skill == vortle::BUBBLE_SKILL_NONE ? 0 : 1});
        joinAt(static_cast<int>(runs_.size()) - 1);
    }
}

/// Merges the run into the one behind it, when they have one colour.
bool Pattern::joinAt(int run) {
    if (run < 1 || run >= std::ssize(runs_)) return false;
    Run& behind = runs_[run - 1];
    if (behind.colour != runs_[run].colour || !isColour(behind.colour)) return false;
    behind.balls += runs_[run].balls;
    behind.skills += runs_[run].skills;
    runs_.erase(runs_.begin() + run);
    return true;
}

int Pattern::insert(int element, BubbleTypes colour, Reaction& reaction) {
    int run = 0;
    for (; element > 0; ++run) element -= runs_[run].balls;
    if (element < 0) {
        Run& struck = runs_[run - 1];
        reaction.splitsRun = struck.colour != colour;
        struck.balls += element;
        runs_.insert(runs_.begin() + run, {struck.colour, -element, 0});
    }
    runs_.insert(runs_.begin() + run, {colour, 1, 0});
    joinAt(run + 1);
    return joinAt(run) ? run - 1 : run;
}

Pattern::Reaction Pattern::shoot(int element, BubbleTypes colour) {
    Reaction reaction;
    int run = insert(element, colour, reaction);
    reaction.runLength = runs_[run].balls;
    while (runs_[run].balls >= kShortestClear) {
        reaction.cleared.push_back(runs_[run]);
        runs_.erase(runs_.begin() + run);
        if (!joinAt(run--)) break;
    }
    return reaction;
}

float Pattern::readinessFor(int clears) const {
    float readiness = 0;
    for (int run = 0; run < std::ssize(runs_); ++run) {
        if (!isColour(runs_[run].colour)) continue;
        const int shots =
            std::max(ballsLacking(runs_[run].balls), 1) + shotsToLink(run - 1, run + 1, clears - 1);
        if (shots <= std::ssize(kReadiness)) readiness += kReadiness[shots - 1];
    }
    return readiness;
}

/// The balls to add so that these runs, once they meet, clear so many times more and then stop.
int Pattern::shotsToLink(int behind, int ahead, int links) const {
    // A clear that takes the rearmost ball does not count as a link.
    const bool hasBehind = behind >= (links > 0 ? 1 : 0) && isColour(runs_[behind].colour);
    const bool hasAhead = ahead < std::ssize(runs_) && isColour(runs_[ahead].colour);
    if (!hasBehind || !hasAhead) return links > 0 ? kOutOfReach : 0;

    const Run& rear = runs_[behind];
    const Run& front = runs_[ahead];
    const int lacking = ballsLacking(rear.balls + front.balls);
    if (links == 0) return rear.colour == front.colour && lacking == 0 ? 1 : 0;
    if (rear.colour == front.colour) return lacking + shotsToLink(behind - 1, ahead + 1, links - 1);

    // One of them gets a partner of its colour on the other side.
    return std::min(std::max(ballsLacking(rear.balls), 1) + shotsToLink(behind - 1, ahead, links - 1),
                    std::max(ballsLacking(front.balls), 1) + shotsToLink(behind, ahead + 1, links - 1));
}

}  // namespace drive::bot
