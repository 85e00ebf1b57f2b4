// The runner herself. She keeps her place while the course moves, and jumps at a touch anywhere.
#pragma once

#include "engine/scene/Sprite.h"

namespace candy {

class GameMain;

class GameObjHero : public engine::Node {
public:
    enum class State { Running, Jumping, Hurt };

    /// The game owns the hero.
    explicit GameObjHero(GameMain& game);

    State state() const { return state_; }
    /// Getting hurt ends the game.
    void setState(State state);
    void jumpend() { setState(State::Running); }
    void hurtend() { setState(State::Running); }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void run();
    void jump();
    void stumble();

    GameMain& game_;
    engine::Ref<engine::Sprite> body_;
    engine::Ref<engine::SpriteFrame> hurtPicture_;
    engine::Ref<engine::SpriteFrame> jumpPicture_;
    State state_ = State::Running;
};

}  // namespace candy
