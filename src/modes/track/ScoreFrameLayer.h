// The bar under the board of the modes that play for points: the level's name, the progress toward
// its target and a score that counts up.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

namespace vortle {

class ScoreFrameLayer : public engine::Layer {
public:
    /// Counts up to the score and moves the bar.
    void updateFrameLayer(engine::Vec2 at, int score, int target);
    /// These repeat the last update: all of it, or the bar alone.
    void updateTimeBar();
    void updateTimeBarOnly() { updateTimeBarPercentage(score_, target_); }

    /// Counts up from the number shown.
    void updateLbScore(int score);
    /// Shows the number at once.
    void updateEndingScore(int score);
    engine::Label* getLbScore() const { return lbScore_; }

    void updateTimeBarPercentage(int score, int target);
    float getTimeBarPercentage() const;
    void setTimeBarPercentage(float percentage = 0);

    void updateLevelName(const std::string& text);

protected:
    static constexpr int kContentZ = 25;

    explicit ScoreFrameLayer(const char* background) { initTimeBar(background); }

    /// 0 for a target of 0.
    static float percentOf(int score, int target);

private:
    void initTimeBar(const char* background);
    engine::Label* addLabel(int x);

    int score_ = 0;
    int target_ = 0;
    engine::ProgressTimer* progressBar_ = nullptr;
    engine::Label* lbScore_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
};

/// Adds the picture that a frame stands on, along the bottom of the screen.
void addFrameBackground(engine::Node& frame, const char* picture);

}  // namespace vortle
