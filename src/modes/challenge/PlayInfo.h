// The running tally of one Challenge play, which the level's goals and limits are held against.
#pragma once

#include <vector>

#include "core/level/Level.h"

namespace vortle {

class PlayInfo {
public:
    /// With a count of 0 for each colour and for chain reactions of 1 to 4 clears.
    PlayInfo();

    int getPlayTime() const { return playTime_; }
    void setPlayTime(int seconds) { playTime_ = seconds; }
    int getPlayShoots() const { return playShoots_; }
    void setPlayShoots(int shots) { playShoots_ = shots; }
    int getPlayComb() const { return playComb_; }
    void setPlayComb(int combo) { playComb_ = combo; }

    const std::vector<TypeNums>& getPlayChains() const { return playChains_; }
    void addPlayChains(TypeNums entry) { playChains_.push_back(entry); }
    const std::vector<TypeNums>& getPlayBubbles() const { return playBubbles_; }
    void addPlayBubbles(TypeNums entry) { playBubbles_.push_back(entry); }

    /// A length or a colour that has no entry is not counted, and answers 0.
    void addPlayInfoForChains(int clears);
    void addPlayinfoForBubbles(int colour);
    int chainsOf(int clears) const;
    int bubblesOf(int colour) const;

    /// A goal whose type has no entry holds nothing back.
    bool meetsGoalsOf(const Level& level) const;

private:
    int playTime_ = 0;
    int playShoots_ = 0;
    int playComb_ = 0;
    std::vector<TypeNums> playChains_;
    std::vector<TypeNums> playBubbles_;
};

}  // namespace vortle
