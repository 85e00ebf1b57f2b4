/*
 * Plays a Puzzle level by ScoredScene's rules, supplying the board, the campaign and the style
 * constants.
 */
#include "modes/puzzle/PuzzleScene.h"

#include "modes/puzzle/PuzzleCampaign.h"
#include "modes/puzzle/PuzzleGameLayer.h"

namespace vortle {

namespace {

// Without double speed the button is still made, but hidden. keepsFirstMap makes unloadMap skip
// level 1, so its background stays cached.
constexpr GameScene::Style kStyle{
    .mode = GAME_MODE_PUZZLE,
    .pauseButton = {2, 114},
    .doubleButton = {5, 119},
    .offersDoubleSpeed = false,
    .takesKeys = true,
    .keepsFirstMap = true,
};

constexpr SeasonScene::PanelStyle kPanelStyle{
    .pauseNameDrop = 30, .endButtonsLift = 50, .rateLevels = {31, 50}};

}  // namespace

PuzzleScene::PuzzleScene() : ScoredScene("PuzzleScene", kPuzzleCampaign, kStyle, kPanelStyle) {}

TrackLayer* PuzzleScene::makeGameLayer(const Level& level) {
    return PuzzleGameLayer::create(level);
}

}  // namespace vortle
