/*
 * Runs a game by stepping its director directly, with input fed in between the steps. The taps,
 * drags, keys and waits all come down to step, which notices the game's end, shuts it down and
 * otherwise calls the watch. From then on exited_ stays true, further steps do nothing, and
 * actions that need a live game throw.
 */
#include "drive/Driver.h"

#include "drive/Screen.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/platform/OffscreenView.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace drive {
namespace {

constexpr std::int64_t kStartOfTime = 1'700'000'000;
constexpr int kStepsInDrag = 12;
constexpr int kStepsInLongestSceneChange = 600;

engine::Director& director() {
    return engine::Director::instance();
}

}  // namespace

Driver::Driver(std::unique_ptr<engine::Application> application, std::uint64_t seed)
    : application_(std::move(application)), seed_(seed) {
    // The simulated time must be set before seedFromClock, or runs with the same seed could start
    // differently.
    engine::wallclock::simulate(kStartOfTime);
    engine::random::setSalt(seed);
    engine::random::seedFromClock();
    engine::audio::runSilently();

    auto view = std::make_unique<engine::OffscreenView>();
    // Ownership passes to the application, so a plain pointer is kept for screenshot.
    view_ = view.get();
    application_->setView(std::move(view));
    if (!application_->launch()) {
        // An object whose constructor throws is never destroyed through ~Driver, so the shutdown
        // has to happen here.
        engine::Application::shutDown();
        throw Failure("the game did not launch");
    }
    step();
}

Driver::~Driver() {
    if (!exited_) engine::Application::shutDown();
}

void Driver::step(int count) {
    for (int i = 0; i < count && !exited_; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!director().hasEnded() && director().isAnimating()) director().step();
        // Taken before the watch runs, so that the watch's work is not counted as the game's.
        lastStep_ = std::chrono::steady_clock::now() - start;
        exited_ = director().hasEnded();
        // exited_ is already set, which keeps the destructor from shutting down a second time.
        if (exited_) engine::Application::shutDown();
        if (!exited_ && watch_) watch_();
    }
}

void Driver::stayInBackground(double seconds) {
    requireRunning();
    application_->setInBackground(true);
    // No step is taken between the two calls, so the game meets the whole gap at once on its
    // return.
    engine::wallclock::advance(seconds);
    application_->setInBackground(false);
}

void Driver::wait(double seconds) {
    // At 60 frames a second, 0.5 seconds make 30 steps; less than half an interval makes none.
    step(static_cast<int>(std::lround(seconds / director().frameInterval())));
}

void Driver::finishSceneChange() {
    // After 600 steps this returns without a Failure, even if the change is still under way.
    for (int i = 0; i < kStepsInLongestSceneChange && director().isChangingScene(); ++i) step();
}

void Driver::tap(engine::Vec2 point) {
    requireRunning();
    director().input().beginTouch(point);
    step();
    director().input().endTouch(point);
    step();
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to) {
    requireRunning();
    director().input().beginTouch(from);
    for (int i = 1; i <= kStepsInDrag; ++i) {
        step();
        // A drag of 120 units moves 10 at a time. The twelfth move reaches the end point, and the
        // touch is let go there before another step is taken.
        director().input().moveTouch(from + (to - from) * (static_cast<float>(i) / kStepsInDrag));
    }
    director().input().endTouch(to);
    step();
}

void Driver::key(engine::Key key) {
    requireRunning();
    director().input().pressKey(key);
    step();
    director().input().releaseKey(key);
    step();
}

void Driver::press(std::string_view name) {
    finishSceneChange();
    const std::string sceneName = scene().name();
    const engine::Node* button = screen::findButton(name);
    if (!button) throw Failure("no visible button shows \"" + std::string(name) + "\" in " + sceneName);
    tap(screen::centreOf(*button));
}

engine::Scene& Driver::scene() const {
    requireRunning();
    if (!director().runningScene()) throw Failure("no scene is running");
    return *director().runningScene();
}

engine::Image Driver::screenshot() {
    requireRunning();
    auto picture = view_->capture();
    if (!picture) throw Failure("there is nothing to draw with");
    return std::move(*picture);
}

int Driver::drawCalls() const {
    // Unlike scene and screenshot, this does not throw after the exit.
    if (exited_) return 0;
    engine::DrawList frame;
    director().draw(frame);
    return static_cast<int>(frame.batches().size());
}

void Driver::requireRunning() const {
    if (exited_) throw Failure("the game has exited");
}

}  // namespace drive
