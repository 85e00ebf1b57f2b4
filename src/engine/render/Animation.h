// A flip-book of sprite frames, played by `act::animate`. A null frame shows nothing.
#pragma once

#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

class Animation : public Object {
public:
    using Frames = std::vector<Ref<SpriteFrame>>;

    Animation(Frames frames, float delayPerFrame, bool restoresFrame)
        : frames_(std::move(frames)), delayPerFrame_(delayPerFrame), restoresFrame_(restoresFrame) {}

    static Animation* create(Frames frames, float delayPerFrame, bool restoresFrame = false) {
        return make<Animation>(std::move(frames), delayPerFrame, restoresFrame);
    }

    const Frames& frames() const { return frames_; }
    float delayPerFrame() const { return delayPerFrame_; }
    /// Whether the sprite goes back to its earlier frame when the animation has played to its end.
    bool restoresFrame() const { return restoresFrame_; }

private:
    Frames frames_;
    float delayPerFrame_;
    bool restoresFrame_;
};

}  // namespace engine
