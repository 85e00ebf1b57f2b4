// The game's window on the desktop. It turns the mouse, a finger and the keyboard into the director's input.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/io/Image.h"
#include "engine/platform/View.h"

union SDL_Event;

namespace engine {

class Window final : public View {
public:
    /// Null, with a line in the log, when there is no display. The window appears with its first frame.
    static std::unique_ptr<Window> open(const std::string& title, const ContextAttributes& attributes);

    /// The picture that the desktop shows for the window.
    void setIcon(Image icon);

    /// Sleeps until something happens or the time is up, then handles all that has happened.
    void handleEvents(double longestWait);
    void present();

    bool isMinimised() const;
    bool isAskedToClose() const { return askedToClose_; }

private:
    Window() = default;

    void handle(const SDL_Event& event);
    void fitToScreen(Size design);
    Vec2 toDesign(int x, int y) const;

    bool hasAppeared_ = false;
    bool askedToClose_ = false;
};

}  // namespace engine
