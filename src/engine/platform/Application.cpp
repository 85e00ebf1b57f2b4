/*
 * Drives the program from launch to shutdown, which follows even when the launch has failed. Each
 * pass of the loop sleeps until a step is due or an event comes, handles the events, and takes the
 * steps that the elapsed time has earned. The loop needs a window, so a second pointer to the
 * owned view is kept, null when that view is of another kind.
 */
#include "engine/platform/Application.h"

#include <chrono>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// In seconds. Any event but a signal cuts the sleep short.
constexpr double kIdleSleep = 0.25;

double secondsSince(Clock::time_point moment, Clock::time_point now = Clock::now()) {
    return std::chrono::duration<double>(now - moment).count();
}

}  // namespace

void Application::setView(std::unique_ptr<View> view) {
    view_ = std::move(view);
    window_ = dynamic_cast<Window*>(view_.get());
}

bool Application::openWindow(const std::string& title, const std::string& iconFile) {
    setView(Window::open(title, contextAttributes()));
    if (!window_) return false;
    if (auto icon = Image::decode(files::read(iconFile).value_or(""))) window_->setIcon(std::move(*icon));
    return true;
}

bool Application::run() {
    prepareHeapForPictures();
    const bool launched = launch() && window_;
    if (launched) playInWindow();
    shutDown();
    return launched;
}

void Application::shutDown() {
    Director::instance().shutDown();
    Store::shared().flush();
    audio::shutDown();
}

void Application::playInWindow() {
    Director& director = Director::instance();
    FramePacer pacer(director.frameInterval());
    Clock::time_point lastLook = Clock::now();

    while (!director.hasEnded() && !window_->isAskedToClose()) {
        const bool isAnimating = director.isAnimating();
        // The pacer knows the time only up to lastLook, so what has gone since, such as drawing,
        // comes off the wait: 16 ms to go less 5 ms spent leaves 11.
        const double untilNextStep = std::max(pacer.secondsUntilNextStep() - secondsSince(lastLook), 0.0);
        window_->handleEvents(isAnimating ? untilNextStep : kIdleSleep);
        setInBackground(window_->isMinimised());

        const Clock::time_point now = Clock::now();
        const double elapsed = secondsSince(std::exchange(lastLook, now), now);
        // An event may start or stop the animation, so it must be running on both sides of the
        // wait. The time of a pause is dropped, as lastLook has moved on without the pacer hearing
        // of it.
        if (!isAnimating || !director.isAnimating()) continue;

        const int steps = pacer.advance(elapsed);
        for (int step = 0; step < steps && !director.hasEnded(); ++step) director.step();
        if (steps > 0 && !director.hasEnded()) window_->present();
    }
}

void Application::setInBackground(bool inBackground) {
    // The loop calls this on each pass, and only a change of state goes further.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    audio::setSuspended(inBackground);
    if (inBackground) {
        Director::instance().input().cancelTouch();
        enterBackground();
    } else {
        enterForeground();
    }
}

}  // namespace engine
