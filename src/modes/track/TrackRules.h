// The numbers and switches in which the modes of the track game differ. The defaults are the
// Puzzle mode's; every other mode names what it changes, in one value in its own folder.
#pragma once

#include <array>
#include <optional>

#include "engine/base/Geometry.h"
#include "modes/track/ScoreRules.h"

namespace vortle {

inline constexpr int kStarCount = 3;

struct BoardRules {
    bool reversible = true;
    bool turnsWidgets = true;
    /// Shots pass over the balls deep in a tunnel.
    bool tunnelShelters = true;
    /// Balls are put under the tunnel's cover after a step's board check, not before it.
    bool sortsDepthLast = false;
    const char* neutralBurst = "effects/exploding_ring_two.plist";
};

struct ChainRules {
    /// Of one ball for every `BALL_DISTANCE` points of the first track.
    double rollInShare = 0.9;
    /// Otherwise a pushed ball is drawn where it stood before the push.
    bool drawsPushAtOnce = false;
    /// At the target a long chain is walked back once, and is fed for a few seconds more.
    bool pushesBackAtTarget = true;
    /// A ball that joins a chain stops the gaps that are closing, on every track.
    bool insertionEndsAttraction = false;
};

/// The short chain of a one-track level hurries until it is long again.
struct RushRules {
    int startsAtBalls = 8;
    int endsAtBalls = 18;
    float interval = 1.0F / 90;
};

struct ShooterRules {
    float nextBallScale = 0.51F;
    bool hasSight = true;
    bool hasBases = true;
    /// It can change its base between a shot and the reload.
    bool movesWhileEmpty = true;
    /// The rim of the shooter's picture, in pixels, where a tap fires instead of swapping.
    int tapInset = 30;
    /// From the reload until the next shot is accepted.
    float lockSeconds = 0.2F;
    /// A current ball whose colour has left the tracks is exchanged.
    bool refreshesColour = true;
    /// The laser ball follows its beam unseen and destroys what it touches.
    bool laserBallFlies = false;
};

struct StarRules {
    int points = 300;
    std::array<engine::Vec2, kStarCount> marks;
    float markScale = 1;
};

struct BirdRules {
    float firstTickDelay = 1;
    /// The first tick releases a group whatever the level's interval says.
    bool firstTickReleases = false;
    /// A group's rate divides the time of day, not the time played.
    bool spawnsByWallClock = false;
    /// Otherwise the last flight path in the bag serves all later groups.
    bool refillsPathBag = false;
};

struct BonusLabel {
    /// Formatted with the count and the points.
    const char* pattern;
    bool inComboFont = true;
    float scale = 1.1F;
};

struct ScoringRules {
    bool runsScore = true;
    bool paysChainBonus = true;
    /// Otherwise they count when their pop-up reaches the score label.
    bool flyingPointsCountAtOnce = false;
    /// Otherwise the chain, combo, laser and rest bonuses are only shown.
    bool bonusesCount = true;
    bool praises = true;
    /// Otherwise a chain reaction also ends when no gap is closing or a run reaches the entrance.
    bool chainLastsUntilNextShot = false;
    /// After a bomb at the head of a chain, which finds nothing, the next clear counts as the bomb's.
    bool idleBombCarriesOver = true;
    int clearsBeforeCombo = 2;
    int (*countCombScore)(int) = ScoreRules::countCombScore;
    BonusLabel chainLabel{"Chain x%d +%u"};
    BonusLabel comboLabel{"Hit x%d +%u"};
    float labelFadeSeconds = 2;
    /// Path points between the pop-ups of the rest bonus.
    int restStep = 40;
    float restPauseSeconds = 0.5F;
};

/// Z-orders in the track layer; the laser's score is a child of its praise word.
struct Depths {
    int particles = 27;
    int flyingScore = 27;
    int restScore = 27;
    int bonusLabel = 29;
    int praise = 32;
    int laserPraise = 27;
    int laserScore = 100;
};

struct TrackRules {
    BoardRules board{};
    ChainRules chain{};
    RushRules rush{};
    ShooterRules shooter{};
    /// A mode has no stars and no birds unless it gives their rules.
    std::optional<StarRules> stars{};
    std::optional<BirdRules> birds{};
    ScoringRules scoring{};
    Depths depths{};
};

}  // namespace vortle
