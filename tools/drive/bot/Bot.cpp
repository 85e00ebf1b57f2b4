/*
 * Plays a level in a loop that counts frames. Bot::play() waits for a track layer and gives it to
 * a Play, whose run() closes the help, takes a turn or lets one frame pass. A turn looks through
 * the watcher, has plan() compare both balls from every base, taps to move or swap, and then lets
 * fire() aim again and shoot. Frames pass through step() or tap(), which tell the watcher and
 * frame_ about them; a frame played past these two would put both out of step with the game.
 */
#include "drive/bot/Bot.h"

#include <algorithm>
#include <optional>

#include "drive/Screen.h"
#include "drive/bot/Fan.h"
#include "drive/bot/Watcher.h"
#include "engine/scene/Director.h"
#include "modes/track/Shooter.h"
#include "modes/track/TrackLayer.h"
#include "services/layout/Layout.h"

namespace drive::bot {

using engine::Rect;
using engine::Vec2;
using vortle::TrackLayer;

namespace {

// In frames.
constexpr int kLongestWaitForLevel = 300;
constexpr int kFramesInTap = 2;
constexpr int kLongestWaitForCalm = 150;
// Looks are 12 frames apart, so on a field that stays calm a turn that begins at 0 looks again at
// 12, 24, 36 and 48, and shoots at 60 whatever the shot is worth.
constexpr int kLongestWaitForChance = 60;
constexpr int kFramesBetweenLooks = 12;

// A swap or a move has to be worth this much more than staying as it is.
constexpr float kSwapCost = 0.5F;
constexpr float kMoveCost = 3;

constexpr auto kHelpButton = "chelp_back_normal.png";

// Searches depth first and returns the first layer it meets, or null when the tree has none.
TrackLayer* findLayer(engine::Node& node) {
    if (auto* layer = dynamic_cast<TrackLayer*>(&node)) return layer;
    for (engine::Node* child : node.children()) {
        if (TrackLayer* layer = findLayer(*child)) return layer;
    }
    return nullptr;
}

TrackLayer& awaitLevel(Driver& driver) {
    for (int frame = 0; frame < kLongestWaitForLevel; ++frame) {
        driver.finishSceneChange();
        if (TrackLayer* layer = findLayer(driver.scene())) return *layer;
        driver.step();
    }
    throw Failure("no level is running in " + driver.scene().name());
}

}  // namespace

/// One level in the bot's hands.
class Bot::Play {
public:
    Play(Bot& bot, TrackLayer& game) : bot_(bot), game_(&game), watcher_(game) {}

    Result run(double seconds);

private:
    struct Plan {
        Fan::Aim aim;
        Vec2 base;
        bool swaps = false;
    };

    std::optional<Result::End> end() const;
    void step(int frames);
    void tap(Vec2 point);
    void closeHelp();
    void takeTurn(int framesWaited);
    Plan plan(const View& view) const;
    void fire();
    std::optional<Vec2> placeToTap(float radians) const;

    Bot& bot_;
    engine::Ref<TrackLayer> game_;
    Watcher watcher_;
    long long frame_ = 0;
    // The frame from which the next shot may be fired. It lies ahead of frame_ during the pause
    // after a shot.
    long long readyAt_ = 0;
    int shots_ = 0;
};

Bot::Bot(Driver& driver, Skill skill, std::uint64_t seed) : driver_(driver), skill_(skill), random_(seed) {}

Result Bot::play(double seconds) {
    return Play(*this, awaitLevel(driver_)).run(seconds);
}

Result Bot::Play::run(double seconds) {
    const double frameSeconds = engine::Director::instance().frameInterval();
    // At an interval of 1/60 s, 10 seconds make 600 frames. The limit is tested only between
    // turns, so a turn may run a little past it, and the result gives the time really played.
    const auto lastFrame = std::llround(seconds / frameSeconds);
    while (!end() && frame_ < lastFrame && game_->isRunning()) {
        // Negative while the pause after a shot lasts. The upper bound makes the equality test
        // below hold from frame 150 on, so a field that stays restless cannot hold up the bot for
        // good.
        const int waited = static_cast<int>(std::min<long long>(frame_ - readyAt_, kLongestWaitForCalm));
        if (game_->state().isPaused) {
            closeHelp();
        } else if (waited >= 0 && game_->shooter().canShoot() &&
                   (watcher_.isCalm() || waited == kLongestWaitForCalm)) {
            takeTurn(waited);
        } else {
            step(1);
        }
    }
    // The loop also stops when the layer is no longer running; without a win or a loss, that too
    // counts as TimeUp.
    return {end().value_or(Result::End::TimeUp), static_cast<double>(frame_) * frameSeconds, shots_};
}

std::optional<Result::End> Bot::Play::end() const {
    // Asked first, so a cleared level counts as a win even if its exit is closed and no balls are
    // left.
    if (game_->isCleared()) return Result::End::Cleared;
    if (game_->getIsExitClosed() && game_->getBallCount() == 0) return Result::End::Lost;
    return std::nullopt;
}

void Bot::Play::step(int frames) {
    // One frame at a time, so that the watcher sees every one of them.
    for (; frames > 0; --frames, ++frame_) {
        bot_.driver_.step();
        watcher_.watch(1);
    }
}

void Bot::Play::tap(Vec2 point) {
    bot_.driver_.tap(point);
    watcher_.watch(kFramesInTap);
    frame_ += kFramesInTap;
}

void Bot::Play::closeHelp() {
    constexpr int kFramesToSlideIn = 36;
    // If the button is not found after these frames, nothing is tapped, and run() comes back here
    // for as long as the game is paused.
    step(kFramesToSlideIn);
    if (const engine::Node* button = screen::findButton(kHelpButton)) tap(screen::centreOf(*button));
}

void Bot::Play::takeTurn(int framesWaited) {
    const View view = watcher_.look();
    const Plan best = plan(view);
    // Waiting pays when shots are counted, or when a miss would break a combo, but not once the
    // balls are close to the exit.
    const bool waitingIsCheap = (view.wishes.countsShots || view.wishes.combo) && view.danger() < 0.5F;
    if (best.aim.value < 0 && waitingIsCheap && framesWaited < kLongestWaitForChance) {
        step(kFramesBetweenLooks);
        return;
    }

    if (best.base != game_->shooter().position()) tap(best.base);
    // The position is read again here, after the tap that moves the shooter. Swapping first and
    // moving later would need the old one.
    if (best.swaps) tap(game_->shooter().position());
    fire();
}

Bot::Play::Plan Bot::Play::plan(const View& view) const {
    const vortle::Shooter& shooter = game_->shooter();
    // Both judges serve all bases, because the worth of a slot does not depend on where the shot
    // comes from; what one fan has worked out is ready for the next.
    Judge current(view, shooter.currentBall()->bubbleType);
    Judge next(view, shooter.nextBall()->bubbleType);

    std::optional<Plan> best;
    const auto consider = [&](Vec2 base, float cost) {
        const Fan fan(view, base);
        for (Judge* judge : {&current, &next}) {
            const bool swaps = judge == &next;
            // With equal colours a swap changes nothing. The next ball comes last in this loop, so
            // leaving it skips nothing else.
            if (swaps && next.colour() == current.colour()) break;
            Plan option{fan.bestAim(*judge, bot_.skill_.aimErrorDegrees), base, swaps};
            // A next ball worth 10.4 drops to 9.9 and loses to a current one worth 10. A move
            // together with a swap costs 3.5.
            option.aim.value -= cost + (swaps ? kSwapCost : 0);
            if (!best || option.aim.value > best->aim.value) best = option;
        }
    };
    consider(shooter.position(), 0);
    for (const Vec2 base : shooter.bases()) {
        if (!shooter.isClickShooterBottom(base)) consider(base, kMoveCost);
    }
    // Holds a value, as the first call of consider() tries the current ball without any condition.
    return *best;
}

// Aims anew, as a swap or a move has let the chains roll on.
void Bot::Play::fire() {
    const vortle::Shooter& shooter = game_->shooter();
    // run() has already checked this, so it can differ only after a tap in takeTurn(). That tap
    // has let frames pass, and the loop still gets ahead.
    if (!shooter.canShoot()) return;
    const View view = watcher_.look();
    Judge judge(view, shooter.currentBall()->bubbleType);
    const float meant = Fan(view, shooter.position()).bestAim(judge, bot_.skill_.aimErrorDegrees).radians;

    constexpr int kTremorSteps = 1000;
    // From -1000 to 1000: with an allowed error of 2 degrees, 500 turns the shot by 1 degree. The
    // standard fixes what this generator returns but not what its distributions make of it, so the
    // plain remainder gives the same game with any library.
    const int tremor = static_cast<int>(bot_.random_() % (2 * kTremorSteps + 1)) - kTremorSteps;
    const float error =
        engine::toRadians(bot_.skill_.aimErrorDegrees) * static_cast<float>(tremor) / kTremorSteps;

    const auto place = placeToTap(meant + error);
    if (!place) {
        // Time has to pass here, or run() could take the same turn again in the same frame without
        // end.
        step(kFramesBetweenLooks);
        return;
    }
    // Set before the tap, so the tap's own frames count towards the pause: 0.5 s at 1/60 s a frame
    // is 30 frames from here, not from the end of the tap.
    readyAt_ = frame_ + std::lround(bot_.skill_.shotSeconds / engine::Director::instance().frameInterval());
    tap(*place);
    ++shots_;
}

/// A point in that direction where a tap fires, and neither swaps, moves nor presses a button.
std::optional<Vec2> Bot::Play::placeToTap(float radians) const {
    constexpr float kStride = 15;
    constexpr float kBaseRadius = 60;
    const vortle::Shooter& shooter = game_->shooter();
    const Rect screenArea(0, 0, vortle::Layout::WIDTH, vortle::Layout::HEIGHT);
    const auto buttons = screen::buttons();

    const Vec2 stride = Vec2::fromAngle(radians) * kStride;
    // Goes outwards 15 pixels at a time and gives up at the edge of the screen.
    for (Vec2 point = shooter.position() + stride; screenArea.contains(point); point += stride) {
        const auto isUnder = [point](const engine::Node* button) {
            return button->containsWorldPoint(point);
        };
        const auto isNear = [point](Vec2 base) { return base.distanceTo(point) < kBaseRadius; };
        if (!shooter.isClickShooterBottom(point) && std::ranges::none_of(buttons, isUnder) &&
            std::ranges::none_of(shooter.bases(), isNear)) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace drive::bot
