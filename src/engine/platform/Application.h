// The base of a game's application object. It owns the view and the main loop, which launches the game and
// tells it when it goes to the background and comes back.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/View.h"

namespace engine {

class Window;

class Application {
public:
    virtual ~Application() = default;

    /// Asked before the view exists.
    virtual ContextAttributes contextAttributes() const { return {}; }
    /// Called once, to set the game up and hand the director its first scene. False ends the program.
    virtual bool launch() = 0;
    virtual void enterBackground() {}
    virtual void enterForeground() {}

    /// Null until a window is opened, unless whoever runs the game has set a view before the launch.
    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);

    /// Launches, plays in the window until the game ends or the window is closed, and shuts down. False when
    /// the launch failed or opened no window.
    [[nodiscard]] bool run();
    /// What minimising the window and bringing it back do.
    void setInBackground(bool inBackground);
    /// Leaves the running scene, saves what that wrote, and ends the sound.
    static void shutDown();

protected:
    /// Makes a window the view. False, with a line in the log, when there is no display.
    [[nodiscard]] bool openWindow(const std::string& title, const std::string& iconFile);

private:
    void playInWindow();

    std::unique_ptr<View> view_;
    Window* window_ = nullptr;
    bool inBackground_ = false;
};

}  // namespace engine
