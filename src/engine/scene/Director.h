// Owns the running scene and moves the game on in fixed steps. The platform's loop, or a script,
// calls `step` and `draw` and feeds `input`.
#pragma once

#include "engine/base/Ticks.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

class DrawList;

class Director {
public:
    static Director& instance();

    /// The design size: the window as the game sees it, shown whole and letterboxed.
    Size windowSize() const { return designSize_; }
    /// Holds for scenes and layers made from now on.
    void setDesignSize(Size size) { designSize_ = size; }
    /// The design size of the scene on the screen.
    Size shownSize() const;

    float frameInterval() const { return toSeconds(frameInterval_); }
    void setFrameInterval(float seconds) { frameInterval_ = toTicks(seconds); }

    /// During a transition, the scene that is entering. Null before the first step.
    Scene* runningScene() const { return running_; }
    /// Also starts the first scene. The change begins with the next step, or when the transition
    /// under way has ended, and the last request wins: a scene that finds it cannot be shown asks
    /// for another once it has been entered. Both scenes run during a transition, and from the
    /// request to the transition's end neither takes input.
    void replaceScene(Scene* scene, Transition transition = {});
    bool isChangingScene() const { return next_ || leaving_; }

    /// While paused no action or timer runs; input and scene changes go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// While the animation is stopped the platform's loop neither steps nor draws.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Asks the loop to finish.
    void end();
    bool hasEnded() const { return ended_; }

    InputRouter& input() { return input_; }

    /// One frame interval: a requested scene change, actions, timers, simulated wall-clock time and
    /// the deferred release.
    void step();
    /// Starts the list afresh at the shown size and records the frame.
    void draw(DrawList& list, float pixelsPerUnit = 1);

    /// Leaves the running scene properly, empties the caches and is ready for a new start.
    void shutDown();

private:
    Director() = default;

    void beginSceneChange();
    void finishSceneChange();
    static void dismiss(Ref<Scene>& scene);

    Size designSize_;
    Ticks frameInterval_ = kTicksPerSecond / 60;
    InputRouter input_;

    Ref<Scene> running_;
    Ref<Scene> leaving_;
    Ref<Scene> next_;
    Transition nextTransition_;
    Transition transition_;
    Ticks transitionTime_ = 0;

    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace engine
