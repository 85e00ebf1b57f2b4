// The base of a game's application object, which the main loop launches and tells when it goes to the
// background and comes back. It owns the view.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/View.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view exists.
    virtual ContextAttributes contextAttributes() const { return {}; }
    /// Called once, to set the game up and hand the director its first scene. False ends the program.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

    /// Null until a window is opened, unless whoever runs the game has set a view before the launch.
    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view) { view_ = std::move(view); }

    /// Seconds of game time in one step.
    float frameInterval() const { return frameInterval_; }
    /// While false, the main loop neither steps nor draws.
    bool isAnimating() const { return animating_; }

protected:
    /// Makes a window the view. False, with a line in the log, when there is no display.
    [[nodiscard]] bool openWindow(const std::string& title);

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    void setAnimating(bool animating) { animating_ = animating; }

private:
    std::unique_ptr<View> view_;
    float frameInterval_ = 1.0F / 60;
    bool animating_ = true;
};

}  // namespace engine
