// The short-lived labels and words that tell what was earned. Those that carry points also count
// them, at the moment that the mode's rules say.
#pragma once

#include "engine/base/Geometry.h"
#include "modes/track/TrackRules.h"

namespace engine {
class Node;
}

namespace vortle {

class Track;
class TrackLayer;

class PopUps {
public:
    explicit PopUps(TrackLayer& game) : game_(game) {}

    /// Points that fly to the frame's score.
    void showScore(int points, engine::Vec2 at);

    /// These only show the bonus.
    void showLinkScore(int count, int bonus, engine::Vec2 at);
    void showCombScore(int count, int bonus, engine::Vec2 at);
    /// Counts a bonus, in a mode where bonuses count.
    void payBonus(int bonus, engine::Vec2 at);

    void showPraiseWord(engine::Node* word, engine::Vec2 at);
    void showLaserPraise(engine::Node* word, engine::Vec2 at);
    /// The same, with a bonus under the word.
    void showLaserScore(engine::Node* word, int bonus, engine::Vec2 at);

    /// A row of bonuses along what is left of the track. Answers the seconds until all have come out.
    float showRestScore(const Track& track);

private:
    /// `due` is counted when the label arrives.
    void newShowWord(engine::Node* label, int due);
    void showWord(const BonusLabel& style, int count, int bonus, engine::Vec2 at);
    void raise(engine::Node* word, engine::Vec2 at, int z);
    void showScoreDelay(int points, engine::Vec2 at, float delay);
    void showWordDelay(engine::Node* label, int points, engine::Vec2 at, float delay);

    TrackLayer& game_;
};

}  // namespace vortle
