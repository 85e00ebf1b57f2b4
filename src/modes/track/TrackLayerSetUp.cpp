// How a track layer is built, and which steps it then runs.
#include "core/path/PathFactory.h"
#include "engine/base/Log.h"
#include "engine/scene/BatchNode.h"
#include "modes/track/BallAnimations.h"
#include "modes/track/Birds.h"
#include "modes/track/Clearing.h"
#include "modes/track/Dealer.h"
#include "modes/track/Effects.h"
#include "modes/track/Laser.h"
#include "modes/track/PopUps.h"
#include "modes/track/Scenery.h"
#include "modes/track/Shooter.h"
#include "modes/track/Shots.h"
#include "modes/track/Stars.h"
#include "modes/track/Track.h"
#include "modes/track/TrackLayer.h"
#include "services/assets/AssetsHelper.h"

namespace vortle {

namespace {

constexpr int kFrameZ = 5;
constexpr int kBallNodeZ = 18;

constexpr float kEveryFrame = 0;
constexpr float kExitWarningInterval = 1;
constexpr float kRecoilInterval = 0.02F;
constexpr float kTunnelInterval = 0.15F;

// A path without points counts as missing, since a `Track` reads its first and last point when it
// is made.
const Path* pathOfTrack(const PathManager& paths, int number) {
    const Path* path = paths.randomPath(Track::nameOf(number));
    return path && path->count() > 0 ? path : nullptr;
}

}  // namespace

TrackLayer::TrackLayer(Level level, const TrackRules& rules) : level_(std::move(level)), rules_(rules) {}

// Defined here, where the pieces are complete types. The header only declares them, and a
// `unique_ptr` cannot delete an incomplete type.
TrackLayer::~TrackLayer() = default;

std::optional<std::string> TrackLayer::whyUnplayable(const Level& level, const PathManager& paths) {
    if (level.getShooter().empty()) return "its file is missing or has no shooter point";
    if (level.getSpeed() <= 0) return "its speed is not above 0";
    if (!pathOfTrack(paths, 1)) return engine::format("path file %d has no \"path1\"", level.getPathId());
    return std::nullopt;
}

// The building is done here and not in the constructor because it calls `initBall`,
// `initFrameLayer` and `startSteps`. While the base is being constructed, such calls would not
// reach a mode's overrides.
bool TrackLayer::init() {
    PathManager paths = PathFactory::create(level_.getPathId());
    if (const auto reason = whyUnplayable(level_, paths)) {
        engine::log("level %d cannot be played: %s", level_.getId(), reason->c_str());
        return false;
    }
    // Turned round before the tracks are built, as each keeps its own copy of its path.
    if (rules_.board.reversible && level_.getReverse() == 1) paths.reversePath();
    initWithLevel(paths);
    return true;
}

// The order matters. A `Track` asks the layer for its animations, so they come before the paths.
// `initBall` needs the tracks, the ball node and the dealer. The steps start last, because they
// use the pieces made above.
void TrackLayer::initWithLevel(const PathManager& paths) {
    initMap();
    animations_ = std::make_unique<BallAnimations>(static_cast<float>(level_.getSpeed()) / 1000);
    initPath(paths);
    effects_ = std::make_unique<Effects>(*this);
    initShooter();
    clearing_ = std::make_unique<Clearing>(*this);
    popUps_ = std::make_unique<PopUps>(*this);
    if (rules_.stars) stars_ = std::make_unique<Stars>(*this, *rules_.stars);
    if (const auto* groups = level_.getBirdGroupJsonValueObject(); groups && rules_.birds) {
        birds_ = std::make_unique<Birds>(*this, *rules_.birds, *groups);
    }

    initBall();
    initFrameLayer();
    startSteps();
}

void TrackLayer::initMap() {
    ballNode_ = AssetsHelper::getSBN();
    addChild(ballNode_, kBallNodeZ);
    scenery_ = std::make_unique<Scenery>(*this);
}

void TrackLayer::initPath(const PathManager& paths) {
    for (int number = 1; number <= std::ssize(kTrackTimers); ++number) {
        const Path* path = pathOfTrack(paths, number);
        // The first number without a path ends the search, so the tracks are numbered without
        // gaps.
        if (!path) break;
        // Held by pointer, so that a track keeps its address when the vector grows; its driver,
        // gaps and inserter were given a reference to it.
        tracks_.push_back(std::make_unique<Track>(*this, number, *path));
        // Each track is asked for the natural count of the first, so that they roll in alike. One
        // too short for it falls back to its own.
        tracks_.back()->setRollInCount(tracks_.front()->naturalRollInCount());
    }
}

void TrackLayer::initShooter() {
    dealer_ = std::make_unique<Dealer>(*this);
    shooter_ = std::make_unique<Shooter>(*this);
    shots_ = std::make_unique<Shots>(*this);
    laser_ = std::make_unique<Laser>(*this);
}

// Has to run before the steps start: `rollIn` reads the ball nearest the entrance without asking
// whether there is one, and the exit warning unschedules itself on an empty board.
void TrackLayer::initBall() {
    for (const auto& track : tracks_) track->admitRollInBall();
}

void TrackLayer::addFrame(Node* frame) {
    addChild(frame, kFrameZ);
}

// Within a frame the steps run in this order.
void TrackLayer::startSteps() {
    // `step` is copied into the scheduled function, which outlives this call.
    const auto onEveryTrack = [this](const char* name, float interval, auto step) {
        schedule(name, interval, [this, step](float) {
            for (const auto& track : tracks_) step(*track);
        });
    };
    const auto sortBallDepths = [this](float) { scenery_->sortBallDepths(); };

    scheduleEveryFrame(kRollInStep, [this](float) { ballRollIn(); });
    schedule(kExitWarningStep, kExitWarningInterval, [this](float) { runMapExitAnimation(); });
    onEveryTrack("attractPath", kEveryFrame, [](Track& track) { track.gaps().attractPath(); });
    onEveryTrack("cheackPushCollisionPath", kEveryFrame,
                 [](Track& track) { track.inserter().cheackPushCollisionPath(); });
    scheduleEveryFrame("shootBall", [this](float seconds) { shots_->shootBall(seconds); });
    onEveryTrack("goBackSomeStepsPath", kRecoilInterval,
                 [](Track& track) { track.gaps().goBackSomeStepsPath(); });
    // Both names carry the same sorting step, and the rule picks whether it is scheduled before or
    // after the board check. `rollIn` and `rollOut` also sort on their own steps while they move
    // balls.
    if (!rules_.board.sortsDepthLast) schedule("collision", kTunnelInterval, sortBallDepths);
    scheduleEveryFrame(kBoardCheckStep, [this](float) { checkStar(); });
    if (rules_.board.sortsDepthLast) schedule("checkNPC", kTunnelInterval, sortBallDepths);
    if (birds_) birds_->registerBirdScheduleSelector();
}

}  // namespace vortle
