/*
 * Stacks the best score and the final score in one column, each piece placed against the one
 * before it, then reveals the result in a second step. Until showResult runs, the final score
 * label carries the best score as its text; showResult counts it to the real score and stamps the
 * medal, if there is one.
 */
#include "modes/arcade/GameOverPanel.h"

#include "modes/arcade/Medals.h"
#include "modes/screens/Effects.h"
#include "modes/screens/Widgets.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"

namespace vortle {

namespace {

using engine::Vec2;

constexpr Vec2 kBestWordOffset{0, 50};
constexpr int kMedalZ = 3;
constexpr Vec2 kMedalStart{Layout::LEVEL_CLEARD_STAR_OFFSET, -90};
constexpr Vec2 kMedalFlight{-Layout::LEVEL_CLEARD_STAR_OFFSET, Layout::LEVEL_CLEARD_STAR_OFFSET};
constexpr float kMedalScale = 1.3F;

}  // namespace

GameOverPanel::GameOverPanel(unsigned bestScore) : title_(addTitle("game_over.png")) {
    const std::string best = std::to_string(bestScore);
    Node* bestWord = createWordLabel("high_score");
    bestWord->setPosition(Layout::centre() + kBestWordOffset);
    // Without a best score the number stays blank instead of reading 0.
    Node* bestNumber = addNumber(bestScore == 0 ? "" : best);
    LayoutUtils::outCentreBottom(bestWord, bestNumber, 0, 0);

    Node* finalWord = addWord("final_score_name");
    LayoutUtils::outCentreBottom(bestNumber, finalWord, 0, 0);
    finalScoreLabel_ = addNumber(best);
    LayoutUtils::outCentreBottom(finalWord, finalScoreLabel_, 0, 0);
}

void GameOverPanel::showResult(unsigned finalScore, std::optional<int> medal) {
    countUp(finalScoreLabel_, static_cast<int>(finalScore));
    if (!medal) return;
    // The medal must be 0 to 2, since it indexes the three pictures directly: 0 gives top_one.png.
    auto* picture = addPicture(this, kMedalPictures[*medal], kMedalZ);
    LayoutUtils::onCentreBottom(title_, picture, 0, 0);
    stamp(picture, kMedalStart, kMedalFlight, kMedalScale, [this, picture] { showStarExploading(*picture); });
}

}  // namespace vortle
