/*
 * Checks when timers fire, in which order, and what stops them. Callbacks count or append to the
 * fixture's events string while step() advances the director by a sixtieth of a second. Timers are
 * known by node and name, and scheduling under a name in use replaces the old timer.
 */
#include "StageTest.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

using TimerTest = StageTest;

TEST_F(TimerTest, CarriesItsRemainderWithoutDrift) {
    const std::pair<float, int> firingsInAMinute[] = {{0, 3600},     {1 / 120.f, 7200}, {1 / 90.f, 5400},
                                                      {0.04f, 1500}, {0.07f, 857},      {6, 10}};
    for (const auto& [interval, expected] : firingsInAMinute) {
        int firings = 0;
        // Reusing the name drops the previous round's timer before the next step, which matters
        // because that one refers to a counter that is gone.
        scene->schedule("count", interval, [&](float) { ++firings; });
        // 3600 steps make 60 seconds. An interval of 0 fires once a step, 1/120 twice, and 0.07
        // fits 857 whole times. Dropping the remainder at each firing would lose some of these.
        step(3600);
        EXPECT_EQ(firings, expected) << interval;
    }
}

TEST_F(TimerTest, RunAfterActionsInTheOrderOfStarting) {
    Node* other = add(Node::create());
    other->scheduleEveryFrame("a", note("a"));
    scene->scheduleEveryFrame("b", note("b"));
    other->scheduleEveryFrame("c", note("c"));
    scene->runAction(act::call(note("!")));
    step();
    // Scheduling "a" again sends it to the back, so the second step runs b, c, A.
    other->scheduleEveryFrame("a", note("A"));
    step();
    EXPECT_EQ(events, "!abcbcA");
}

TEST_F(TimerTest, MayStopOrRestartItselfOrAnotherWhileItRuns) {
    scene->schedule("twice a step", 1 / 120.f, [this](float) {
        events += "a";
        scene->unschedule("victim");
        // Replacing the running timer cancels its second firing in this step, and "b" has to wait
        // for the next. "victim" is stopped before its turn.
        scene->scheduleOnce("twice a step", 0, note("b"));
    });
    scene->scheduleEveryFrame("victim", note("x"));
    step();
    EXPECT_EQ(events, "a");
    step(3);
    EXPECT_EQ(events, "ab");
    EXPECT_FALSE(scene->isScheduled("twice a step"));
}

TEST_F(TimerTest, RunsOnlyWhileItsNodeIsInTheRunningScene) {
    const Ref node = Node::create();
    node->scheduleEveryFrame("tick", note("t"));
    node->runAction(act::after(2 / 60.f, note("a")));
    step(5);
    scene->addChild(node);
    step();
    // Passing false keeps the timer and the action, which merely rest: the action has used one of
    // its two steps and ends on the next one in the scene, ahead of the timer. The plain removal
    // further down discards both.
    node->removeFromParent(false);
    step(5);
    scene->addChild(node);
    step();
    node->removeFromParent();
    scene->addChild(node);
    step(5);
    EXPECT_EQ(events, "tat");
}

TEST_F(TimerTest, FollowsTheTimeScaleAndThePause) {
    float seen = 0;
    int frames = 0;
    scene->scheduleEveryFrame("sum", [&](float seconds) { seen += seconds, ++frames; });
    Scheduler::instance().setTimeScale(0.15f);
    step(60);
    Scheduler::instance().setTimeScale(0);
    step(60);
    Scheduler::instance().setTimeScale(1);
    director.pause();
    step(60);
    director.resume();
    step(60);
    // Sixty steps at 0.15 give 0.15 seconds and the last sixty give 1. Steps at scale 0 or in a
    // pause make no call at all, hence 120 calls.
    EXPECT_NEAR(seen, 1.15f, 1e-4);
    EXPECT_EQ(frames, 120);
}

}  // namespace
}  // namespace engine
