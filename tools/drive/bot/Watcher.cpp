/*
 * Turns the live game into a snapshot for the bot, joining what can be read at once with paces
 * that have to be measured over time. As frames pass, watch() feeds two gauges for each track, one
 * at either end of its chain, and look() only reads them, so without earlier calls the paces are
 * 0. Gauges and tracks are paired by index, and the gauges are counted once, in the constructor,
 * so the number of tracks must not shrink afterwards. look() does not wait for a quiet board; that
 * is what isCalm() is for.
 */
#include "drive/bot/Watcher.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "modes/challenge/ChallengeGameLayer.h"
#include "modes/track/Birds.h"
#include "modes/track/Clearing.h"
#include "modes/track/Measures.h"
#include "modes/track/Scenery.h"
#include "modes/track/Shots.h"
#include "modes/track/Stars.h"
#include "modes/track/Track.h"

namespace drive::bot {

using namespace vortle;
using engine::Vec2;

namespace {

/// The weight of the newest frame in a gauge's running mean.
constexpr float kGaugeResponse = 0.12F;
/// Pixels a second.
constexpr float kBirdSpeed = 28;
constexpr float kFastShotFactor = 2.25F;

// Half of the shorter side, scaled by the share, plus the radius of the shot itself, since the
// distance is measured to the shot's centre. A node of 40 by 60 with share 1 gives 20 plus the
// radius.
float reachOf(const engine::Node& node, float share) {
    const engine::Size size = node.contentSize();
    return std::min(size.width, size.height) * share / 2 + Layout::BALL_RADIUS;
}

Wishes wishesOf(const ChallengeGameLayer& game) {
    const Level& level = game.level();
    const PlayInfo& tally = game.getPlayInfo();
    Wishes wishes;
    for (const TypeNums goal : level.getBubbleGoals()) {
        // The type becomes an index into an array that ends at the last colour, so other goals
        // have to be skipped first.
        if (!isColour(static_cast<BubbleTypes>(goal.getType()))) continue;
        wishes.colours[goal.getType()] = tally.bubblesOf(goal.getType()) < goal.getNums();
    }
    for (const TypeNums goal : level.getChainGoals()) {
        // A goal of 2 with 1 reached is still listed; at 2 it is left out.
        if (tally.chainsOf(goal.getType()) < goal.getNums()) wishes.chains.push_back(goal.getType());
    }
    wishes.combo = tally.getPlayComb() < level.getCombGoal();
    wishes.countsShots = level.getMaxShoots() > 0;
    return wishes;
}

}  // namespace

// Measures the ball kept from the last call, not the new one, so that a change of end ball does
// not look like a leap. The frames must be above 0, as the movement is divided by them.
void Watcher::Gauge::follow(Ball* ball, int frames, bool isSteady) {
    if (ball_ && isSteady) {
        const float moved = static_cast<float>(ball_->pathIndex - lastIndex_) / static_cast<float>(frames);
        // The clamp keeps a sudden jump from swaying the mean. From a mean of 0, a steady 1 point
        // a frame gives 0.12, then 0.2256, and so creeps towards 1.
        pointsPerFrame_ += (std::clamp(moved, -1.0F, 2.0F) - pointsPerFrame_) * kGaugeResponse;
    }
    ball_ = ball;
    // The index is taken in unsteady frames too, so the next steady measurement does not include
    // what moved in between.
    lastIndex_ = ball ? ball->pathIndex : 0;
}

float Watcher::Gauge::pointsPerSecond() const {
    return pointsPerFrame_ / engine::Director::instance().frameInterval();
}

Watcher::Watcher(TrackLayer& game) : game_(game), gauges_(game.tracks().size()) {}

void Watcher::watch(int frames) {
    for (std::size_t index = 0; index < gauges_.size(); ++index) {
        Track& track = *game_.tracks()[index];
        const Chain& chain = track.chain();
        const bool steady = isSteady(track) && !game_.getIsRollIn();
        gauges_[index].rear.follow(chain.empty() ? nullptr : &chain[0], frames, steady);
        gauges_[index].head.follow(chain.empty() ? nullptr : &chain.head(), frames, steady);
    }
}

// Movement from sliding, closing gaps or recoil is not the chain's own pace, and would spoil the
// gauges.
bool Watcher::isSteady(Track& track) const {
    return !track.inserter().isSliding() && !track.gaps().isClosing() && game_.state().recoilSteps <= 0;
}

bool Watcher::isCalm() const {
    return game_.shots().empty() &&
           std::ranges::all_of(game_.tracks(), [this](const auto& track) { return isSteady(*track); });
}

View Watcher::look() const {
    View view;
    for (std::size_t index = 0; index < gauges_.size(); ++index) {
        view.chains.push_back(see(*game_.tracks()[index], gauges_[index]));
    }
    view.prizes = prizes();
    view.combo = game_.clearing().hitCombo();
    view.shotSpeed = Layout::BUBBLE_VELOCITY;
    if (const auto* challenge = dynamic_cast<const ChallengeGameLayer*>(&game_)) {
        view.wishes = wishesOf(*challenge);
        // The speed is raised only in a challenge game, once the star count has reached its full
        // number.
        if (game_.getStars() == kStarCount) view.shotSpeed *= kFastShotFactor;
    }
    return view;
}

// Only the rearmost part of a broken chain is driven, and only the foremost can be walked back.
SeenChain Watcher::see(const Track& track, const Gauges& gauges) const {
    SeenChain seen{&track.path(), {}};
    const Chain& chain = track.chain();
    seen.balls.reserve(chain.balls().size());
    float pace = gauges.rear.pointsPerSecond();
    int foremostPart = 0;
    for (int element = 0; element < chain.size(); ++element) {
        const Ball& ball = chain[element];
        // A gap wider than the ball spacing begins a new part. The pace stays 0 from here on, and
        // the last such gap marks where the foremost part starts.
        if (element > 0 && ball.pathIndex - chain[element - 1].pathIndex > kBallSpacing) {
            pace = 0;
            foremostPart = element;
        }
        if (game_.scenery().shelters(ball.pathIndex)) {
            // A hidden ball keeps its place in the list, so that elements still match those of the
            // chain.
            seen.balls.push_back({BubbleTypes{}, BUBBLE_SKILL_NONE, ball.pathIndex, pace});
        } else {
            seen.balls.push_back({ball.bubbleType, ball.getSkill(), ball.pathIndex, pace});
        }
    }
    // Runs only for a broken chain, as foremostPart is otherwise 0. The head's pace counts only
    // when it is backward: -30 stays -30, while 30 becomes 0.
    for (int element = foremostPart; element > 0 && element < chain.size(); ++element) {
        seen.balls[element].pace = std::min(gauges.head.pointsPerSecond(), 0.0F);
    }
    return seen;
}

std::vector<Prize> Watcher::prizes() const {
    std::vector<Prize> prizes;
    for (int index = 0; game_.stars() && index < kStarCount; ++index) {
        if (const auto* star = game_.stars()->hittable(index))
            prizes.push_back({star->position(), {}, reachOf(*star, 1), true});
    }
    if (!game_.birds()) return prizes;

    const engine::Rect screen(0, 0, Layout::WIDTH, Layout::HEIGHT);
    for (const Bird* bird : game_.birds()->flying()) {
        const engine::Node* body = bird->getBirdBody();
        if (!body || !screen.contains(body->position())) continue;
        // Rotation 0 becomes an angle of 90 degrees, and the negative speed sends the bird the
        // opposite way.
        const Vec2 velocity = Vec2::fromAngle(engine::toRadians(90 - body->rotation())) * -kBirdSpeed;
        prizes.push_back({body->position(), velocity, reachOf(*body, Birds::kHitBoxShare), false});
    }
    return prizes;
}

}  // namespace drive::bot
