// The base of a menu-side screen made of two holders: the content, which slides in from the right, and the
// controls, which slide in from the left. Both slide out again before the next screen takes over.
#pragma once

#include <functional>

#include "services/ui/Screen.h"

namespace vortle {

class SlidingScreen : public Screen {
protected:
    /// Adds the holders, still off the screen.
    explicit SlidingScreen(const char* name);

    engine::Layer* contentLayer() const { return contentLayer_; }
    engine::Layer* controlsLayer() const { return controlsLayer_; }

    void slideIn();
    /// Moves the content this many screen widths to the right, then calls `whenOut`. Only the first call
    /// counts.
    void slideOut(std::function<void()> whenOut, int contentScreens = 1);
    bool isLeaving() const { return leaving_; }

private:
    engine::Layer* contentLayer_;
    engine::Layer* controlsLayer_;
    bool leaving_ = false;
};

}  // namespace vortle
