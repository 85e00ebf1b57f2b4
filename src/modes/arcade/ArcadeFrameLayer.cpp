/*
 * Fills the frame from the saved run when it is created and saves the bar whenever it moves, so a
 * frame made later starts where this one stood.
 */
#include "modes/arcade/ArcadeFrameLayer.h"

#include "engine/scene/Sprite.h"
#include "modes/track/Stars.h"
#include "services/settings/GameConfig.h"

namespace vortle {

ArcadeFrameLayer::ArcadeFrameLayer() : ScoreFrameLayer("bottom_bg.png") {
    setTimeBarPercentage(GameConfig::getArcadeCurrentBar());
    updateEndingScore(static_cast<int>(GameConfig::getArcadeCurrentScore()));
    addLifeIcons(GameConfig::getPlayLive());
}

void ArcadeFrameLayer::addLifeIcons(int lives) {
    const auto places = Stars::marksOnScoreFrame();
    // A count that does not fit the marks leaves the frame without any life icons.
    if (lives < 0 || lives > std::ssize(places)) return;
    for (const engine::Vec2 place : places) {
        // Counts down while it goes through the places: with 2 lives the first two icons are live
        // and the rest black.
        auto* icon = engine::Sprite::createWithFrameName(lives-- > 0 ? "live.png" : "live_black.png");
        icon->setPosition(place);
        addChild(icon, kContentZ);
    }
}

void ArcadeFrameLayer::updateBar(int levelScore, int target) {
    updateTimeBarPercentage(levelScore, target);
    GameConfig::setArcadeCurrentBar(percentOf(levelScore, target));
}

void ArcadeFrameLayer::updateLbScoreAndBar(unsigned runScore, int levelScore, int target) {
    updateLbScore(static_cast<int>(runScore));
    updateBar(levelScore, target);
}

}  // namespace vortle
