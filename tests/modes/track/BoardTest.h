// The fixture for the track game: a layer without a scene, on straight tracks that run from the left
// edge far beyond the right one, so that path index i lies at x = 2i. Chains are written as letters,
// from the entrance to the head; a blank is a gap as wide as a ball.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/challenge/ChallengeGameLayer.h"
#include "modes/fantasy/FantasyGameLayer.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/track/Track.h"
#include "services/settings/GameModes.h"
#include "support/SceneTest.h"

namespace vortle {

class BoardTest : public support::SceneTest, public LevelEndListener {
protected:
    static constexpr engine::Vec2 kShooter{320, 400};
    static constexpr float kTrackY = 800;
    static constexpr std::array kModes{GAME_MODE_PUZZLE, GAME_MODE_ARCADE, GAME_MODE_FANTASY,
                                       GAME_MODE_CHALLENGE};

    BoardTest();

    /// The lengths of the tracks, in path points, give or take one.
    void setTracks(const std::vector<int>& lengths);
    /// Makes a layer for `level_`; `game_` is null when it refuses.
    void open(GameModes mode = GAME_MODE_PUZZLE);
    void finishRollIn();
    /// Opens the level with this chain on its first track and the drivers held.
    void openWith(std::string_view chain, GameModes mode = GAME_MODE_PUZZLE);
    static TrackLayer* makeLayer(GameModes mode, const Level& level);

    Track& track(int number = 1) const { return *game_->tracks().at(number - 1); }
    Chain& chain(int number = 1) const { return track(number).chain(); }
    void lay(std::string_view letters, int firstIndex = 48, int number = 1) const;
    std::string letters(int number = 1) const;
    std::vector<int> indices(int number = 1) const;
    /// How far the head moves in that time.
    int headTravel(double seconds);

    /// Sends a ball straight up from below this point, as a shot would.
    void shootUpAt(engine::Vec2 point, char colour) const;
    /// Shoots a ball in just ahead of the element, and steps until it has joined the chain.
    void insertAfter(int element, char colour);
    /// Gives the shooter the laser ball and fires it.
    void fireLaserAt(engine::Vec2 point);

    void levelCleared() override { ++timesReportedCleared_; }

    Level level_;
    TrackLayer* game_ = nullptr;
    int timesReportedCleared_ = 0;
};

}  // namespace vortle
