// Plays an application offscreen and on simulated time, as fast as it can. The search paths, the writable
// directory and the store are set up beforehand. Only one driver exists at a time; what it cannot do, it
// throws as a Failure.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "drive/Failure.h"
#include "engine/base/Geometry.h"
#include "engine/input/Key.h"
#include "engine/io/Image.h"
#include "engine/platform/Application.h"

namespace engine {
class OffscreenView;
class Scene;
}  // namespace engine

namespace drive {

class Driver {
public:
    /// Launches the application and takes one step, so that its first scene is running.
    explicit Driver(std::unique_ptr<engine::Application> application, std::uint64_t seed = 0);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Shuts the game down, as closing its window would.
    ~Driver();

    std::uint64_t seed() const { return seed_; }
    engine::Application& application() const { return *application_; }

    /// Time passes for nobody once the game has exited.
    void step(int count = 1);
    void wait(double seconds);
    /// Steps until no change of scene is under way.
    void finishSceneChange();
    bool hasExited() const { return exited_; }
    /// Runs after every step that the game survives, whoever asked for the step.
    void afterEachStep(std::function<void()> watch) { watch_ = std::move(watch); }
    /// As with a minimised window, only the time of day moves on.
    void stayInBackground(double seconds);

    // Each of these holds its touch or key for at least a step, and takes another after letting go.

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void key(engine::Key key);
    /// Taps the button that shows this picture or text, once a change of scene has finished.
    void press(std::string_view name);

    engine::Scene& scene() const;
    engine::Image screenshot();
    int drawCalls() const;
    /// Of real time.
    double secondsInLastStep() const { return lastStep_.count(); }

private:
    void requireRunning() const;

    std::unique_ptr<engine::Application> application_;
    engine::OffscreenView* view_;
    std::uint64_t seed_;
    std::function<void()> watch_;
    bool exited_ = false;
    std::chrono::duration<double> lastStep_{};
};

}  // namespace drive
