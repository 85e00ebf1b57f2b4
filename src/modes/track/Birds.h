// The birds of a level: its groups set off one after another, each along a flight path of its own,
// and a shot that touches a bird costs the bird a life.
#pragma once

#include <string>
#include <vector>

#include "core/balls/Ball.h"
#include "core/birds/Bird.h"
#include "core/level/BirdGroupJsonValueObject.h"
#include "modes/track/TrackRules.h"

namespace vortle {

class TrackLayer;

class Birds {
public:
    /// The share of a bird's picture that a shot has to touch.
    static constexpr float kHitBoxShare = 0.65F;

    Birds(TrackLayer& game, const BirdRules& rules, const BirdGroupJsonValueObject& groups);

    void registerBirdScheduleSelector();
    const std::vector<engine::Ref<Bird>>& flying() const { return birds_; }
    /// True when the ball has hit a bird, which spends it.
    bool checkBirdCollision(const Ball& ball);

private:
    void createBirdByProbality();
    void activateGroup();
    void sendBird(BirdGroup& group);
    std::string getUniqueBirdPath();
    void addAllPathsToBag();
    void updateBirdMove();
    void catchBird(Bird& bird);

    TrackLayer& game_;
    const BirdRules& rules_;
    int groupInterval_;
    bool isFirstTick_ = true;
    std::vector<BirdGroup> waitingGroups_;
    std::vector<BirdGroup> birdGroupQueue_;
    std::vector<std::string> birdPathBag_;
    std::vector<engine::Ref<Bird>> birds_;
};

}  // namespace vortle
