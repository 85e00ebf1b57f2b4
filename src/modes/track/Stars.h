// The three stars of a level. Each comes out once, can be shot for ten seconds, and then flies to its
// mark on the frame, whole or broken.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/balls/Ball.h"
#include "modes/track/TrackRules.h"

namespace vortle {

class TrackLayer;

class Stars {
public:
    /// Adds the dark marks to the layer.
    Stars(TrackLayer& game, const StarRules& rules);

    /// The three places above the progress bar.
    static std::array<engine::Vec2, kStarCount> marksOnScoreFrame();

    int takenCount() const;
    /// By star number, from 1: true when taken, false when broken.
    const std::map<int, bool>& getCollectStarMap() const { return collectStarMap_; }
    /// The star, counted from 0, while a shot can take it; otherwise null.
    const engine::Node* hittable(int index) const {
        return stars_[index].isReady ? stars_[index].sprite : nullptr;
    }

    void showDue();
    /// True when the ball has taken a star, which spends it.
    bool take(const Ball& ball);
    void breakOverdue();

private:
    struct Star {
        engine::Sprite* mark = nullptr;
        /// While it is on the board.
        engine::Sprite* sprite = nullptr;
        long long shownAt = 0;
        bool isReady = false;
        bool isDone = false;
    };

    void show(int index);
    void sendToMark(int index, bool taken);
    void starMoveFinished(engine::Sprite& sprite) const;

    TrackLayer& game_;
    const StarRules& rules_;
    std::array<Star, kStarCount> stars_;
    /// Those not yet used.
    std::vector<engine::Vec2> starPoints_;
    std::map<int, bool> collectStarMap_;
};

}  // namespace vortle
