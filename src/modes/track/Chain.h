// The balls on one path, from the entrance (element 0) to the head, and the ways they move along it.
// Whatever is asked of it, every ball stays on the path and none passes another.
#pragma once

#include <vector>

#include "core/balls/Ball.h"
#include "core/path/Path.h"

namespace vortle {

class BallAnimations;
struct PlayState;

class Chain {
public:
    /// Neighbouring elements, both ends included.
    struct Run {
        int first;
        int last;

        int size() const { return last - first + 1; }
    };

    /// The path, the animations and the state outlive the chain.
    Chain(const Path& path, const BallAnimations& animations, const PlayState& state, bool drawsPushAtOnce);

    const std::vector<engine::Ref<Ball>>& balls() const { return balls_; }
    int size() const { return static_cast<int>(balls_.size()); }
    bool empty() const { return balls_.empty(); }
    Ball& operator[](int element) const { return *balls_[element]; }
    Ball& head() const { return *balls_.back(); }
    /// Null when the chain has no such element.
    Ball* getBallFromIndex(int element) const;
    /// The ball's element; -1 when it is not in the chain.
    int getPositionByObject(const Ball* ball) const;

    /// The balls of the element's colour next to it, whether they touch or not.
    Run runAround(int element) const;
    /// The element and the one behind it exist and have one colour.
    bool matchesBehind(int element) const;
    /// And they stand far enough apart to be pulled together.
    bool hasGapOfOneColourBehind(int element) const;

    /// Puts a new ball on the entrance.
    void addBall(Ball* ball);
    /// Puts the ball on the path index, in its place in the order, and answers its element.
    int insert(Ball* ball, int pathIndex);
    /// The ball stays on the screen.
    void remove(const Ball* ball);

    /// Moves every ball forward.
    void advanceAll(int points);
    /// Moves the touching balls from this element on, spacing them exactly first. Those beyond the
    /// first gap stop rolling.
    void push(int element, int points);
    /// Moves the touching balls around the element before this one, or around the head, by a negative
    /// number of points. Balls that reach the entrance are gone.
    void findNeedBackBall(int element, int points);
    /// Drops the balls that are at the exit and moves the others toward it.
    void rollOut(int points);

    void stopAllBallActions(int fromElement = 0) const;

private:
    bool isOnPath(int pathIndex) const { return pathIndex >= 0 && pathIndex < path_.count(); }
    bool touchesNext(int element) const;
    void place(Ball& ball, int pathIndex) const;
    void pushBall(Ball& ball, int points) const;
    void keepInOrder(int fromElement) const;
    void removeSpriteArray(Run run);

    const Path& path_;
    const BallAnimations& animations_;
    const PlayState& state_;
    bool drawsPushAtOnce_;
    std::vector<engine::Ref<Ball>> balls_;
};

}  // namespace vortle
