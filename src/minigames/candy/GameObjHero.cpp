/*
 * Drives the hero through three states. setState() stops whatever the last state had going and
 * starts the next; a jump and a stumble each end with a call that sets her running again. Her node
 * carries the jumping and blinking, while its child sprite carries the pictures, so both have to
 * be stopped.
 */
#include "minigames/candy/GameObjHero.h"

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "minigames/candy/GameMain.h"

namespace candy {
namespace {

namespace act = engine::act;

constexpr std::string_view kRunPictures[] = {"s_1.png", "s_2.png", "s_3.png",
                                             "s_4.png", "s_5.png", "s_6.png"};
constexpr float kSecondsPerPicture = 0.1F;
constexpr float kJumpSeconds = 2.5F;
constexpr float kJumpHeight = 100;
constexpr float kHurtSeconds = 3;
constexpr int kHurtBlinks = 10;

}  // namespace

GameObjHero::GameObjHero(GameMain& game)
    : game_(game),
      body_(engine::Sprite::createWithFile(kRunPictures[0])),
      hurtPicture_(engine::SpriteFrame::createWithFile("s_hurt.png")),
      jumpPicture_(engine::SpriteFrame::createWithFile("s_jump.png")) {
    setContentSize({85, 90});
    setTouchEnabled(true);
    addChild(body_);
    // state_ is Running already, so setState() would return without starting the cycle.
    run();
}

void GameObjHero::setState(State state) {
    // A touch in mid-air thus cannot restart the jump.
    if (state == state_) return;
    state_ = state;
    stopAllActions();
    body_->stopAllActions();
    switch (state) {
        case State::Running: return run();
        case State::Jumping: return jump();
        case State::Hurt: return stumble();
    }
}

bool GameObjHero::onTouchBegan(const engine::Touch&) {
    if (game_.isOver()) return false;
    setState(State::Jumping);
    return true;
}

void GameObjHero::run() {
    engine::Animation::Frames frames;
    for (const std::string_view file : kRunPictures)
        frames.push_back(engine::SpriteFrame::createWithFile(file));
    // The cycle restores the picture that it finds, which must not be that of a jump or a fall.
    body_->setFrame(frames.front());
    auto* cycle = engine::Animation::create(std::move(frames), kSecondsPerPicture, true);
    body_->runAction(act::repeatForever(act::animate(cycle)));
}

void GameObjHero::jump() {
    body_->setFrame(jumpPicture_);
    // The jump has no sideways part, so she lands where she left. In its 2.5 seconds, 120 pixels
    // of course pass under her at 48 a second.
    runAction(
        act::sequence({act::jumpBy(kJumpSeconds, {}, kJumpHeight, 1), act::call([this] { jumpend(); })}));
}

void GameObjHero::stumble() {
    body_->setFrame(hurtPicture_);
    runAction(act::sequence({act::blink(kHurtSeconds, kHurtBlinks), act::call([this] { hurtend(); })}));
    // Called at once and not after the blinking, so that touches are refused from here on.
    game_.setover();
}

}  // namespace candy
