// The bubble shooter: a board that hangs from the top of the screen, a ready bubble that a touch fires at
// it, and the queue of those to come. Every bubble is a child of this layer; the rules are in Grid.h.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/scene/Scene.h"
#include "minigames/rbubble/Bubble.h"
#include "minigames/rbubble/Grid.h"

namespace rbubble {

class RBubbleGameScene : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<RBubbleGameScene>(); }

    /// Starts the music and seeds the random numbers anew.
    RBubbleGameScene();
    bool init() override;

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

    Grid grid() const;
    /// Null only when pictures are missing.
    Bubble* readyBubble() const { return readyBubble_; }
    bool isShooting() const;

    /// Of any colour, the special ones included; null when its picture cannot be loaded.
    static Bubble* randomBubble();

    // The course of a shot.

    bool isCollision() const;
    /// Puts the ready bubble on the board; false when there is no room for it.
    bool adjustBubblePosition();
    void changeWaitToReady();

    // What follows a landing.

    Cells findSameBubble(const Bubble* bubble) const;
    Cells findClearBubble(const Bubble* bubble) const;
    void clearBubble(const Cells& cells);
    void execClearBubble(const Bubble* bubble) { clearBubble(findClearBubble(bubble)); }
    Cells checkFallBubble() const { return floatingCells(grid()); }
    void FallBubble(const Cells& cells);
    static void callbackRemoveBubble(engine::Node* bubble) { bubble->removeFromParent(); }

private:
    Bubble* addRandomBubble();
    void fillBoard();
    void fillQueue();
    engine::Vec2 launchPoint() const;

    void update();
    void land();
    void putOnBoard(Bubble* bubble, RowCol cell);
    /// Null for an empty cell.
    Bubble* takeFromBoard(RowCol cell);
    static void drop(Bubble* bubble);

    std::array<std::array<Bubble*, kColumns>, kRows> board_{};
    std::vector<Bubble*> boardBubbles_;
    /// The next in line first.
    std::deque<Bubble*> waitBubbles_;
    Bubble* readyBubble_ = nullptr;
    /// A unit vector while a shot flies.
    engine::Vec2 readyVelocity_;
};

}  // namespace rbubble
