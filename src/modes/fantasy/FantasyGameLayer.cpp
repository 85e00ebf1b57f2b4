/*
 * Sets the rules of a scored board with birds and sends score changes to the bar through the
 * bridge. Points move the progress at once, while the score shown changes only when refreshFrame
 * is called.
 */
#include "modes/fantasy/FantasyGameLayer.h"

#include "modes/fantasy/FantasyStatistics.h"
#include "modes/track/Stars.h"

namespace vortle {

namespace {

TrackRules fantasyRules() {
    return {
        .chain = {.drawsPushAtOnce = true},
        .shooter = {.movesWhileEmpty = false},
        .stars = StarRules{.marks = Stars::marksOnScoreFrame()},
        .birds = BirdRules{.firstTickDelay = 1.5F,
                           .firstTickReleases = true,
                           .spawnsByWallClock = true,
                           .refillsPathBag = true},
        .scoring = {.flyingPointsCountAtOnce = true,
                    .bonusesCount = false,
                    .idleBombCarriesOver = false,
                    .countCombScore = FantasyStatistics::countCombScore},
    };
}

}  // namespace

FantasyGameLayer::FantasyGameLayer(const Level& level) : TrackLayer(level, fantasyRules()) {
    // Each kind in the level starts at 0, so that birds never caught still appear in the tally. A
    // level without bird groups starts with an empty map.
    const auto* groups = level.getBirdGroupJsonValueObject();
    if (!groups) return;
    for (const BirdGroup& group : groups->getBirdGroup()) caughtBirds_[group.getBirdName()] = 0;
}

void FantasyGameLayer::initFrameLayer() {
    auto* frame = FantasyFrameLayer::create();
    addFrame(frame);
    bridge_.connect(frame);
}

void FantasyGameLayer::addPoints(int points) {
    // The points are added first, so that the progress is worked out from the new score.
    TrackLayer::addPoints(points);
    bridge_.updateTimeBarPercentage(getScore(), level().getLevelScore());
}

void FantasyGameLayer::refreshFrame(engine::Vec2 /*at*/) {
    bridge_.updateFrameLayer(getScore());
}

}  // namespace vortle
