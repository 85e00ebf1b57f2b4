// The Fantasy board: caught birds are tallied, points count at once, and bonuses are only shown.
#pragma once

#include "modes/fantasy/FantasySceneBridge.h"
#include "modes/track/TrackLayer.h"

namespace vortle {

class FantasyGameLayer : public TrackLayer {
public:
    explicit FantasyGameLayer(const Level& level);
    /// Null when the level cannot be played.
    static FantasyGameLayer* create(const Level& level) {
        return engine::makeAndInit<FantasyGameLayer>(level);
    }

    FantasySceneBridge& bridge() override { return bridge_; }

    /// The birds caught in this play, by name. Every kind of the level has an entry.
    const std::map<std::string, int>& getBeiBuBird() const { return caughtBirds_; }

private:
    void initFrameLayer() override;
    void addPoints(int points) override;
    void refreshFrame(engine::Vec2 at) override;
    void onBirdCaught(const std::string& name) override { ++caughtBirds_[name]; }

    FantasySceneBridge bridge_;
    std::map<std::string, int> caughtBirds_;
};

}  // namespace vortle
