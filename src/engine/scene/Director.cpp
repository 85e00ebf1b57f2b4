/*
 * Drives the game one fixed interval at a time and carries scenes through a change. A requested
 * scene waits in `next_`, becomes `running_` at the start of a step, and the old one stays in
 * `leaving_` until the transition's time is up. Objects nobody holds are released at the end of
 * the step.
 */
#include "engine/scene/Director.h"

#include "engine/base/WallClock.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFonts.h"

namespace engine {

Director& Director::instance() {
    static Director director;
    return director;
}

Size Director::shownSize() const {
    return running_ ? running_->contentSize() : designSize_;
}

void Director::replaceScene(Scene* scene, Transition transition) {
    // Asking for the running scene does nothing, and leaves an earlier request standing.
    if (!scene || scene == running_) return;
    next_ = scene;
    nextTransition_ = transition;
    input_.setScene(nullptr);
}

void Director::end() {
    ended_ = true;
    input_.setScene(nullptr);
}

void Director::step() {
    if (ended_) return;
    if (next_ && !leaving_) beginSceneChange();

    Scheduler& scheduler = Scheduler::instance();
    if (!paused_) scheduler.advance(frameInterval_);
    if (leaving_) {
        // Counted outside the pause test, so a transition goes on while the game is paused.
        transitionTime_ += frameInterval_;
        if (transitionTime_ >= toTicks(transition_.duration)) finishSceneChange();
    }
    wallclock::advance(frameInterval());

    scheduler.dropStopped();
    Object::releaseUnheld();
}

void Director::beginSceneChange() {
    // Shifts each scene one place along: next to running, running to leaving, and next becomes
    // empty.
    leaving_ = std::exchange(running_, std::exchange(next_, nullptr));
    transition_ = nextTransition_;
    transitionTime_ = 0;

    if (leaving_) leaving_->startExiting();
    // Without a duration the old scene is gone before the new one enters. `dismiss` empties
    // `leaving_`, so the change also finishes in this step, as it does for the first scene.
    if (toTicks(transition_.duration) == 0) dismiss(leaving_);
    running_->enter();
    if (!leaving_) finishSceneChange();
}

void Director::finishSceneChange() {
    dismiss(leaving_);
    // Input stays off when another change is already waiting.
    if (!next_ && !ended_) input_.setScene(running_);
    running_->finishEntering();
}

void Director::dismiss(Ref<Scene>& scene) {
    if (!scene) return;
    scene->exit();
    scene->endActionsAndTimers();
    scene = nullptr;
}

void Director::draw(DrawList& list, float pixelsPerUnit) {
    list.reset(shownSize(), pixelsPerUnit);
    if (leaving_) {
        // `leaving_` outlasts the start of a change only if the duration is at least one tick, so
        // the divisor is not zero.
        transition_.draw(list, *leaving_, *running_, toSeconds(transitionTime_) / transition_.duration);
    } else if (running_) {
        running_->drawTree(list, {});
    }
}

void Director::shutDown() {
    input_.setScene(nullptr);
    dismiss(leaving_);
    dismiss(running_);
    dismiss(next_);

    AnimationCache::instance().clear();
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
    BitmapFont::clearCache();
    truetype::closeFonts();
    ParticleSystem::reseed();

    // Destroying nodes stops their actions, and dropping those lets go of what their callbacks hold.
    Scheduler& scheduler = Scheduler::instance();
    // Each release can free further objects, so this repeats until a round leaves the count
    // unchanged.
    for (std::size_t before = 0; before != Object::liveCount();) {
        before = Object::liveCount();
        scheduler.dropStopped();
        Object::releaseUnheld();
    }
    scheduler.setTimeScale(1);
    *this = Director();
}

}  // namespace engine
