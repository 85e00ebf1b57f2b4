// Relays between one track layer, its frame and its scene. The layer owns its bridge, so a game that
// is fading out cannot reach the next one. A relay does nothing while its target is not set.
#pragma once

#include <string>

#include "modes/track/LevelEndListener.h"

namespace engine {
class Label;
}

namespace vortle {

class ScoreFrameLayer;

class SceneBridge {
public:
    SceneBridge() = default;
    SceneBridge(const SceneBridge&) = delete;
    SceneBridge& operator=(const SceneBridge&) = delete;
    virtual ~SceneBridge() = default;

    /// The scene that the layer is a child of.
    void setScene(LevelEndListener* scene) { scene_ = scene; }
    /// Forgets the scene and the frame.
    virtual void reset() { scene_ = nullptr; }

    void levelCleared();
    virtual void updateLevelName(const std::string& text) = 0;

    // These need a frame that shows a score.

    /// Shows the number at once, without counting.
    void updateFrameScore(int score);
    float getBarPercentage() const;
    /// Empties the bar.
    void setBarPercentage();
    engine::Label* getLbScore() const;

private:
    virtual ScoreFrameLayer* scoreFrame() const = 0;

    LevelEndListener* scene_ = nullptr;
};

}  // namespace vortle
