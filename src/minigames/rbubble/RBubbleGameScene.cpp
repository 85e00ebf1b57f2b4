/*
 * Plays a bubble shooter in which one shot flies at a time. A touch sets the direction and starts
 * a per-frame timer, which moves the ready bubble until it meets the top or a board bubble.
 * Landing settles it in a cell, clears, lets loose bubbles fall and takes the next bubble from the
 * queue. The board is held twice, by cell in board_ and as a list in boardBubbles_; putOnBoard and
 * takeFromBoard change both together. The Grid that the rules read is built anew from the list
 * when needed.
 */
#include "minigames/rbubble/RBubbleGameScene.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"

namespace rbubble {
namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr int kStartRows = 4;
constexpr std::size_t kQueueLength = 4;

constexpr std::string_view kShotTimer = "shot";
constexpr float kShotPixelsPerFrame = 30;
/// A flatter shot would cross between the walls for minutes, and hold up the next.
constexpr float kFlattestAim = engine::toRadians(5);

constexpr float kFadeDelay = 0.2F;
constexpr float kFadeSeconds = 0.5F;
constexpr float kFallEndY = -100;
constexpr float kFallPixelsPerSecond = 600;

}  // namespace

RBubbleGameScene::RBubbleGameScene() {
    engine::audio::playMusic("game_scene_bg.mp3", true);
    engine::audio::playEffect("ready_go.mp3");
    engine::random::seedFromClock();
}

bool RBubbleGameScene::init() {
    auto* background = engine::Sprite::createWithFile("background1.jpg");
    if (!background->frame()) return false;
    background->setAnchor({0, 0});
    addChild(background);

    fillBoard();
    readyBubble_ = addRandomBubble();
    if (boardBubbles_.empty() || !readyBubble_) return false;
    readyBubble_->setPosition(launchPoint());
    fillQueue();
    setTouchEnabled(true);
    return true;
}

Bubble* RBubbleGameScene::randomBubble() {
    // BUBBLE_COLOR_NONE is 8, so the remainder picks among the eight colours with a picture, the
    // two line-clearing ones included.
    return Bubble::create(static_cast<BUBBLE_COLOR>(engine::random::next() % BUBBLE_COLOR_NONE));
}

Bubble* RBubbleGameScene::addRandomBubble() {
    Bubble* bubble = randomBubble();
    addChild(bubble);
    return bubble;
}

void RBubbleGameScene::fillBoard() {
    for (int row = 0; row < kStartRows; ++row) {
        for (int col = 0; col < columnsIn(row); ++col) {
            Bubble* bubble = addRandomBubble();
            if (!bubble) break;
            putOnBoard(bubble, {row, col});
        }
    }
}

void RBubbleGameScene::fillQueue() {
    while (waitBubbles_.size() < kQueueLength) {
        Bubble* bubble = addRandomBubble();
        if (!bubble) break;
        waitBubbles_.push_back(bubble);
    }
    // All places are set again, so the queue moves up after a bubble leaves. In a scene 640 wide
    // they are x = 384, 448, 512 and 576.
    Vec2 place{launchPoint().x, contentSize().height / 20};
    for (Bubble* bubble : waitBubbles_) {
        place.x += kBubbleDiameter;
        bubble->setPosition(place);
    }
}

Vec2 RBubbleGameScene::launchPoint() const {
    return {contentSize().width / 2, contentSize().height / 10};
}

Grid RBubbleGameScene::grid() const {
    Grid colors;
    for (const Bubble* bubble : boardBubbles_) colors[bubble->cell()] = bubble->getBubbleColor();
    return colors;
}

bool RBubbleGameScene::isShooting() const {
    return isScheduled(kShotTimer);
}

void RBubbleGameScene::onTouchEnded(const engine::Touch& touch) {
    const Vec2 aim = touch.location - launchPoint();
    if (aim.y <= 0 || !readyBubble_ || isShooting()) return;
    // A touch 100 to the right and 1 up is at about 0.6 degrees and is raised to 5; the left side
    // stops at 175.
    readyVelocity_ = Vec2::fromAngle(std::clamp(aim.angle(), kFlattestAim, engine::kPi - kFlattestAim));
    scheduleEveryFrame(kShotTimer, [this](float) { update(); });
}

void RBubbleGameScene::update() {
    const Vec2 position = readyBubble_->position();
    // The sign is set, not flipped: a bubble still beyond the wall on the next frame would
    // otherwise turn back into it.
    if (position.x < kBubbleRadius) readyVelocity_.x = std::abs(readyVelocity_.x);
    if (position.x > contentSize().width - kBubbleRadius) readyVelocity_.x = -std::abs(readyVelocity_.x);
    readyBubble_->setPosition(position + readyVelocity_ * kShotPixelsPerFrame);
    if (isCollision()) land();
}

bool RBubbleGameScene::isCollision() const {
    const Vec2 position = readyBubble_->position();
    const auto touches = [position](const Bubble* bubble) {
        return (bubble->position() - position).lengthSquared() < kBubbleDiameter * kBubbleDiameter;
    };
    return position.y > contentSize().height - kBubbleRadius || std::ranges::any_of(boardBubbles_, touches);
}

void RBubbleGameScene::land() {
    readyVelocity_ = {};
    if (adjustBubblePosition()) {
        // The bubble is on the board by now, as clearing starts from its cell. Falling is worked
        // out afterwards, from what clearing has left.
        execClearBubble(readyBubble_);
        FallBubble(checkFallBubble());
    } else {
        drop(readyBubble_);
    }
    // Ends the shot before readyBubble_ changes, because update uses that pointer unchecked and it
    // is null once the queue is empty.
    unschedule(kShotTimer);
    changeWaitToReady();
}

bool RBubbleGameScene::adjustBubblePosition() {
    const auto cell = landingCell(grid(), readyBubble_->position(), contentSize().height);
    if (cell) putOnBoard(readyBubble_, *cell);
    return cell.has_value();
}

void RBubbleGameScene::changeWaitToReady() {
    readyBubble_ = nullptr;
    if (waitBubbles_.empty()) return;
    readyBubble_ = waitBubbles_.front();
    readyBubble_->setPosition(launchPoint());
    waitBubbles_.pop_front();
    fillQueue();
}

void RBubbleGameScene::putOnBoard(Bubble* bubble, RowCol cell) {
    bubble->setPosition(centreOf(cell, contentSize().height));
    bubble->setRowIndex(cell.row);
    bubble->setColumnIndex(cell.col);
    board_[cell.row][cell.col] = bubble;
    boardBubbles_.push_back(bubble);
}

Bubble* RBubbleGameScene::takeFromBoard(RowCol cell) {
    Bubble* bubble = std::exchange(board_[cell.row][cell.col], nullptr);
    // For an empty cell the pointer is null and nothing is erased. The node stays in the scene, so
    // that it can still fade or fall.
    std::erase(boardBubbles_, bubble);
    return bubble;
}

Cells RBubbleGameScene::findSameBubble(const Bubble* bubble) const {
    // A bubble that has not been on the board is at {-1, -1}, which Grid must not be asked for.
    return isValid(bubble->cell()) ? sameColorGroup(grid(), bubble->cell()) : Cells();
}

Cells RBubbleGameScene::findClearBubble(const Bubble* bubble) const {
    return isValid(bubble->cell()) ? cellsClearedBy(grid(), bubble->cell()) : Cells();
}

void RBubbleGameScene::clearBubble(const Cells& cells) {
    for (const RowCol cell : cells) {
        // Taken off at once, the bubble no longer stops shots or holds others up while it fades.
        Bubble* bubble = takeFromBoard(cell);
        if (!bubble) continue;
        bubble->runAction(act::sequence({act::delay(kFadeDelay), act::fadeOut(kFadeSeconds),
                                         act::call([bubble] { callbackRemoveBubble(bubble); })}));
    }
}

void RBubbleGameScene::FallBubble(const Cells& cells) {
    for (const RowCol cell : cells) {
        if (Bubble* bubble = takeFromBoard(cell)) drop(bubble);
    }
}

void RBubbleGameScene::drop(Bubble* bubble) {
    const Vec2 from = bubble->position();
    // Dividing by the speed keeps it constant: from y = 500 the bubble falls 600 pixels in 1
    // second.
    bubble->runAction(
        act::sequence({act::moveTo((from.y - kFallEndY) / kFallPixelsPerSecond, {from.x, kFallEndY}),
                       act::call([bubble] { callbackRemoveBubble(bubble); })}));
}

}  // namespace rbubble
