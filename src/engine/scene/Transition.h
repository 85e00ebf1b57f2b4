// How one scene gives way to the next. The default is at once.
#pragma once

namespace engine {

class DrawList;
class Scene;

struct Transition {
    enum class Kind { Fade, PageTurnForward, PageTurnBackward };

    Kind kind = Kind::Fade;
    float duration = 0;

    /// Through black.
    static constexpr Transition fade(float seconds) { return {Kind::Fade, seconds}; }
    static constexpr Transition pageTurnForward(float seconds) { return {Kind::PageTurnForward, seconds}; }
    static constexpr Transition pageTurnBackward(float seconds) { return {Kind::PageTurnBackward, seconds}; }

    /// Draws the change at a progress from 0 to 1.
    void draw(DrawList& list, Scene& leaving, Scene& entering, float progress) const;
};

}  // namespace engine
