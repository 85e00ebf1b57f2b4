// A bird that flies over the board. It is no node: its body and its life badge are children of the track
// layer, and leave it when the bird is destroyed.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace vortle {

class Path;

class Bird : public engine::Object {
public:
    ~Bird() override;

    /// Puts a fresh bird of this kind into the layer, flapping.
    void init(engine::Node* layer, const std::string& name);
    /// Puts the bird on the first point. The path must outlive the flight.
    void setBirdPath(const Path* path);
    /// Moves on by one point. The bird shrinks away at the path's end, and vanishes when it leaves the
    /// screen.
    void updateMove();
    /// Also true once the body is gone.
    bool isOutOfScreen() const;

    /// Takes one life and answers those left.
    int minusLifeLen() { return --lifeLen_; }
    int getLifeLen() const { return lifeLen_; }
    void setLifeLen(int lives) { lifeLen_ = lives; }
    /// Makes the badge show the lives left, or removes it when there are none.
    void updateLifeInfoSprite(engine::Node* layer);

    const std::string& getBirdName() const { return birdName_; }
    /// Null once it is gone.
    engine::Sprite* getBirdBody() const { return birdBody_; }
    /// For a catch: stops the body and leaves it in the layer, for the caller to animate and remove.
    engine::Sprite* releaseBody();

private:
    void initAnimations();
    engine::Sprite* getLifeInoSprite() const;
    void endFlight();
    void birdRemoveCallBack();

    std::string birdName_;
    int lifeLen_ = 1;
    int fullLifeLen_ = 1;
    engine::Ref<engine::Sprite> birdBody_;
    engine::Ref<engine::Sprite> lifeInfoSprite_;
    const Path* birdPath_ = nullptr;
    int stepIndex_ = 0;
    bool isEnding_ = false;
};

}  // namespace vortle
