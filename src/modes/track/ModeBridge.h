// The base of a mode's bridge: it knows the type of the mode's frame, and which of the mode's
// bridges belongs to the newest game.
#pragma once

#include <concepts>

#include "modes/track/SceneBridge.h"
#include "modes/track/ScoreFrameLayer.h"

namespace vortle {

template <class Self, class Frame>
class ModeBridge : public SceneBridge {
public:
    ~ModeBridge() override {
        if (newest_ == this) purge();
    }

    /// The bridge of the newest game that still exists; with none, one that relays nothing.
    static Self* sharedInstance() {
        static Self unconnected;
        return newest_ ? static_cast<Self*>(newest_) : &unconnected;
    }
    static void purge() { newest_ = nullptr; }

    /// The frame is a child of the layer that owns this bridge.
    void connect(Frame* frame) {
        frame_ = frame;
        newest_ = this;
    }

    void reset() override {
        SceneBridge::reset();
        frame_ = nullptr;
    }

    void updateLevelName(const std::string& text) override { relay(&Frame::updateLevelName, text); }

protected:
    void relay(auto operation, const auto&... arguments) {
        if (frame_) (frame_->*operation)(arguments...);
    }

private:
    ScoreFrameLayer* scoreFrame() const override {
        if constexpr (std::derived_from<Frame, ScoreFrameLayer>) return frame_;
        return nullptr;
    }

    static inline ModeBridge* newest_ = nullptr;
    Frame* frame_ = nullptr;
};

}  // namespace vortle
