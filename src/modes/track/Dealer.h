// Draws the colour and the skill of every new ball, from the level's ranges or from what is on the
// tracks.
#pragma once

#include "core/balls/Ball.h"
#include "modes/track/BallKind.h"

namespace vortle {

class TrackLayer;

class Dealer {
public:
    explicit Dealer(TrackLayer& game) : game_(game) {}

    static Ball* makeBall(BallKind kind, engine::Vec2 at) {
        return Ball::randomSkillBall(kind.skill, kind.type, at.x, at.y);
    }

    /// Notes the colours on the tracks, and that a skill is in play when a ball there has one.
    void surveyBoard();
    /// At the last survey the tracks had colours, and this one was not among them.
    bool hasLeftBoard(BubbleTypes colour) const { return coloursOnBoard_ != 0 && !isOnBoard(colour); }

    /// By the level's ranges; colour a for a draw that they do not cover.
    BubbleTypes drawLevelColour() const;
    /// Each colour of the last survey is as likely as any other; colour a when there was none.
    BubbleTypes drawBoardColour() const;
    /// By the level's ranges, with a draw from 1 to `range`. None while a skill is in play.
    BubbleSkills drawSkill(int range = kPercent) const;

    Ball* createBallByProbalility(engine::Vec2 at) const { return makeBall({drawLevelColour()}, at); }
    /// A ball for the shooter, of a colour that is on the tracks now.
    Ball* randomBall(engine::Vec2 at);

private:
    static constexpr int kPercent = 100;

    bool isOnBoard(int colour) const { return (coloursOnBoard_ >> colour & 1U) != 0; }

    TrackLayer& game_;
    /// A bit for each colour, at the colour's number.
    unsigned coloursOnBoard_ = 0;
};

}  // namespace vortle
