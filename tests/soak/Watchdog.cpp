/*
 * Each call of check() counts as one step of the game, and the limits are measured in those steps,
 * so it has to be called once per step for the seconds to be true. check() looks first at what
 * must hold on any screen, then hands a running level to checkLevel(), which tests the chains and
 * the waits and, once a second, the stray balls and the sights. limit() is the clock that the
 * waits share: it notes the step at which a state began under the state's own text, and a change
 * of scene clears those notes.
 */
#include "soak/Watchdog.h"

#include <algorithm>

#include "drive/Failure.h"
#include "drive/Screen.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "modes/track/Birds.h"
#include "modes/track/Measures.h"
#include "modes/track/Shooter.h"
#include "modes/track/Track.h"

namespace soak {
namespace {

using drive::Failure;
using engine::Director;
using engine::format;
using vortle::Ball;
using vortle::GameScene;
using vortle::TrackLayer;

constexpr int kStepsPerSecond = 60;
/// Prime, so that the frames drawn fall on every phase of the animations.
constexpr int kStepsBetweenFrames = 23;
/// A pushed ball may be drawn where it stood before the push, which is at most this many path points.
constexpr int kLongestPush = 4 * vortle::kBallSpacing;

// In seconds.
constexpr int kLongestSceneChange = 5;
/// Twice the stop skill, and some.
constexpr int kLongestStandstill = 15;
constexpr int kLongestReload = 5;
constexpr int kLongestFlight = 5;
constexpr int kLongestLevelEnd = 30;

// Tries the ball's own point first, then one point further each way. Positions have to be equal
// exactly, so a ball drawn between two path points fails. The bounds test in isAt lets the search
// run past either end: from point 3, four away would be -1.
bool isDrawnOnItsPath(const Ball& ball, const vortle::Path& path) {
    const auto isAt = [&](int index) {
        return index >= 0 && index < path.count() && path.points()[index].position == ball.position();
    };
    for (int away = 0; away <= kLongestPush; ++away) {
        if (isAt(ball.pathIndex - away) || isAt(ball.pathIndex + away)) return true;
    }
    return false;
}

void checkChain(const vortle::Track& track, const TrackLayer& game) {
    const vortle::Chain& chain = track.chain();
    for (int element = 0; element < chain.size(); ++element) {
        const Ball& ball = chain[element];
        const auto require = [&](bool holds, const char* fault) {
            if (holds) return;
            throw Failure(format("level %d, %s: ball %d of %d, at point %d of %d, %s", game.level().getId(),
                                 track.name().c_str(), element, chain.size(), ball.pathIndex,
                                 track.path().count(), fault));
        };
        require(ball.pathIndex >= 0 && ball.pathIndex < track.path().count(), "is beyond the track's ends");
        // Comparing neighbours proves the order of the whole chain. Two balls may share a point,
        // and the test for element 0 keeps the ball before the first from being read.
        require(element == 0 || chain[element - 1].pathIndex <= ball.pathIndex, "is out of order");
        require(ball.parent() == &game.ballNode() && ball.isVisible(), "is not to be seen");
        require(vortle::isColour(ball.bubbleType), "has no colour");
        require(isDrawnOnItsPath(ball, track.path()), "is drawn off its track");
    }
}

long long sumOfPlaces(const TrackLayer& game) {
    long long sum = 0;
    for (const auto& track : game.tracks()) {
        for (const Ball* ball : track->chain().balls()) sum += ball->pathIndex;
    }
    return sum;
}

}  // namespace

// Null also when the scene has no game layer, so a caller may use gameLayer() without a test of
// its own.
GameScene* runningLevel() {
    const engine::Scene* scene = Director::instance().runningScene();
    auto* level = scene ? dynamic_cast<GameScene*>(scene->layer()) : nullptr;
    return level && level->gameLayer() ? level : nullptr;
}

// step_ runs on, so a state or ball met afterwards is timed from the step at which it is first
// noted.
void Watchdog::reset() {
    since_.clear();
    loose_.clear();
}

void Watchdog::check() {
    Director& director = Director::instance();
    // Comes before any call of limit(), so that a wait on the old scene does not count against the
    // new one.
    if (std::exchange(scene_, director.runningScene()) != director.runningScene()) reset();
    if (++step_ % kStepsBetweenFrames == 0) {
        // The frame is thrown away; what matters is that drawing it runs through.
        engine::DrawList frame;
        director.draw(frame);
    }

    if (!engine::missingResources().empty()) throw Failure("missing: " + *engine::missingResources().begin());
    limit("the screen has taken no input", !director.input().acceptsInput(), kLongestSceneChange);
    if (const GameScene* level = runningLevel()) checkLevel(*level);
}

void Watchdog::checkLevel(const GameScene& scene) {
    const TrackLayer& game = *scene.gameLayer();
    for (const auto& track : game.tracks()) checkChain(*track, game);

    const bool isPlaying = scene.status() == GameScene::Status::Playing;
    // exchange() stores the new sum and hands back the one from the check before, so this compares
    // the two.
    const bool hasMoved = std::exchange(chainPlaces_, sumOfPlaces(game)) != sumOfPlaces(game);
    limit("the chains have stood still", isPlaying && !hasMoved, kLongestStandstill);
    // A roll-in, a pause or a decided level is no jam: limit() is then given false, and the wait
    // starts again from nothing.
    const bool mayShoot = isPlaying && !game.getIsRollIn() && !game.state().isDecided();
    limit("the shooter has been jammed", mayShoot && !game.shooter().canShoot(), kLongestReload);

    // A limit tested below can fail up to a second late: 30 s are 1800 steps, and the first
    // multiple of 60 above that is 1860.
    if (step_ % kStepsPerSecond != 0) return;
    // The pause and speed buttons stay; any panel adds at least two more.
    constexpr std::size_t kButtonsOfPlay = 2;
    limit("the level has been over with nowhere to go",
          game.state().isDecided() && drive::screen::buttons().size() <= kButtonsOfPlay, kLongestLevelEnd);
    checkLooseBalls(game);
    noteSights(scene);
}

// A ball is loose when it hangs under the ball node but is in no chain and not waiting in the
// shooter. The list is built anew, taking over the first step of a ball already in loose_, so one
// that has joined a chain drops out and its reference goes with it.
void Watchdog::checkLooseBalls(const TrackLayer& game) {
    std::vector<LooseBall> loose;
    for (engine::Node* child : game.ballNode().children()) {
        auto* ball = dynamic_cast<Ball*>(child);
        const auto holdsIt = [ball](const auto& track) {
            return track->chain().getPositionByObject(ball) >= 0;
        };
        if (!ball || ball == game.shooter().currentBall() || ball == game.shooter().nextBall() ||
            std::ranges::any_of(game.tracks(), holdsIt)) {
            continue;
        }
        const auto known =
            std::ranges::find(loose_, ball, [](const LooseBall& old) { return old.ball.get(); });
        const long long since = known == loose_.end() ? step_ : known->since;
        loose.push_back({ball, since});
        // A ball first noted at step 600 still passes at 900, as 300 is not more than 300, and
        // fails at 960.
        if (step_ - since > kLongestFlight * kStepsPerSecond) {
            throw Failure(format("level %d: a ball has been left behind at %.0f, %.0f", game.level().getId(),
                                 ball->position().x, ball->position().y));
        }
    }
    loose_ = std::move(loose);
}

void Watchdog::noteSights(const GameScene& scene) {
    const TrackLayer& game = *scene.gameLayer();
    if (game.getIsRollIn()) return;
    const vortle::PlayState& state = game.state();
    // The names are literals, so seen_ can hold views of them without owning the text.
    const std::pair<std::string_view, bool> sights[] = {
        {"two tracks", game.tracks().size() == 2},
        {"tunnel", !game.level().getMapNPC().empty()},
        {"bird", game.birds() && !game.birds()->flying().empty()},
        {"skill", state.backActive || state.stopActive || state.slowActive || state.isLaserShowing},
        {"pause", scene.status() == GameScene::Status::Paused},
        {"win", state.isCleared},
        {"loss", state.isExitClosed},
    };
    for (const auto& [sight, isThere] : sights) {
        if (isThere) seen_.insert(sight);
    }
}

// emplace() changes nothing if the state is already noted, so the value read is the step at which
// it began; a limit of 5 s fails on the 301st step after that. since_ keeps only a view of the
// text, which must outlive it, as the literals passed here do.
void Watchdog::limit(std::string_view state, bool holds, int seconds) {
    if (!holds) {
        since_.erase(state);
    } else if (step_ - since_.emplace(state, step_).first->second > seconds * kStepsPerSecond) {
        const GameScene* level = runningLevel();
        throw Failure(format("%s, level %d: %s for %d s", Director::instance().runningScene()->name().c_str(),
                             level ? level->gameLayer()->level().getId() : 0, std::string(state).c_str(),
                             seconds));
    }
}

}  // namespace soak
