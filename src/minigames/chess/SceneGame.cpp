/*
 * Runs the chess board: a touch becomes a grid point, the point a selection or a move, and an
 * allowed move a slide. moveStone() records the step and changes the coordinates at once; only
 * when the slide ends does moveComplete() remove a captured piece and pass the turn. Touches on
 * the board are refused while a stone is in motion, so at most one move is under way, the last in
 * steps_. Taking back and starting afresh both work through that list.
 */
#include "minigames/chess/SceneGame.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/ui/Menu.h"

namespace chess {
namespace {

namespace act = engine::act;
using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kBoardOrigin{20, 10};
// The centre of point (0, 0). That of (4, 9) is at (60 + 4 * 46, 33 + 9 * 46) = (244, 447).
constexpr Vec2 kGridOrigin{60, 33};
constexpr float kGridStep = 46;
// Far above the stones, which rise by one while they move.
constexpr int kOverlayZ = 1000;
constexpr float kFlyInSeconds = 1;
constexpr float kMoveSeconds = 0.5F;

// From the window's centre.
constexpr float kButtonsX = 190;
constexpr Vec2 kVoiceLabelOffset{120, -120};
constexpr float kVoiceLabelSize = 25;

struct ButtonRow {
    std::string_view normal;
    std::string_view pressed;
    float y;
    void (SceneGame::*handler)(engine::Node*);
};

constexpr ButtonRow kButtons[] = {
    {"new.jpg", "new.jpg", 180, &SceneGame::New},
    {"start.jpg", "start.jpg", 120, &SceneGame::Start},
    {"regret.jpg", "regret.jpg", 60, &SceneGame::Back},
    {"pause.jpg", "pause.jpg", 0, &SceneGame::Pause},
    {"difficulty.jpg", "difficulty.jpg", -60, &SceneGame::Difficulty},
    {"openVolice.png", "closeVolice.png", -120, &SceneGame::Voice},
};

/// The music outlives the board that started it.
bool musicIsOn = false;

}  // namespace

engine::Scene* SceneGame::scene(bool redBelow) {
    auto* scene = engine::Scene::create();
    scene->addChild(create(redBelow));
    return scene;
}

SceneGame* SceneGame::create(bool redBelow) {
    auto* board = engine::make<SceneGame>();
    return board->init(redBelow) ? board : nullptr;
}

bool SceneGame::init(bool redBelow) {
    if (!Layer::init()) return false;
    redBelow_ = redBelow;
    addTable();

    for (int id = 0; id < kPieces; ++id) {
        stones_[id] = Stone::create(id, redBelow);
        addChild(stones_[id]);
    }
    putStonesAway();

    selectMarker_ = Sprite::createWithFile("selected.png");
    selectMarker_->setScale(Stone::kScale);
    selectMarker_->setVisible(false);
    addChild(selectMarker_, kOverlayZ);

    addButtons();

    winPicture_ = Sprite::createWithFile("yingjiemian.png");
    winPicture_->setPosition(contentSize().centre());
    winPicture_->setVisible(false);
    addChild(winPicture_, kOverlayZ);

    setTouchEnabled(true);
    return true;
}

void SceneGame::addTable() {
    const engine::Size window = contentSize();

    auto* floor = Sprite::createWithFile("floor.jpg");
    floor->setPosition(window.centre());
    floor->setContentSize(window);
    addChild(floor);

    auto* board = Sprite::createWithFile("background.png");
    board->setPosition(kBoardOrigin);
    board->setAnchor({0, 0});
    // A window 480 high leaves 460 for the board. Only a board that has a frame is scaled, as its
    // height is the divisor.
    if (board->frame()) board->setScale((window.height - 2 * kBoardOrigin.y) / board->contentSize().height);
    addChild(board);
}

void SceneGame::addButtons() {
    auto* menu = engine::Menu::create();
    // Each callback keeps a reference to its row, which works because the table has static storage
    // and outlives the buttons.
    for (const ButtonRow& row : kButtons) {
        auto* button = engine::MenuItem::createWithFiles(
            row.normal, row.pressed, [this, &row](Node* sender) { (this->*row.handler)(sender); });
        button->setPosition({kButtonsX, row.y});
        menu->addChild(button);
    }
    addChild(menu);

    auto* label = engine::TrueTypeLabel::create("Voice", "Arial", kVoiceLabelSize);
    label->setColor(engine::kBlack);
    label->setPosition(contentSize().centre() + kVoiceLabelOffset);
    addChild(label);
}

void SceneGame::putStonesAway() {
    for (Stone* stone : stones_) {
        const float x = contentSize().width * engine::random::unit();
        const float y = contentSize().height * engine::random::unit();
        // A flight or slide still going would carry the stone off from its new place.
        stone->stopAllActions();
        stone->setPosition({x, y});
        stone->setVisible(false);
    }
    stonesAreOut_ = false;
}

void SceneGame::Start(engine::Node*) {
    for (Stone* stone : stones_) {
        // Taken stones stay hidden but fly too, so that a take-back shows them at their points.
        stone->setVisible(!stone->getDead());
        stone->runAction(act::moveTo(kFlyInSeconds, getStonePos(stone->getX(), stone->getY())));
    }
    stonesAreOut_ = true;
}

void SceneGame::New(engine::Node* sender) {
    while (!steps_.empty()) Back(sender);
    // Has to follow the take-backs, which make captured stones visible again.
    putStonesAway();
    clearSelection();
}

void SceneGame::Back(engine::Node*) {
    if (steps_.empty()) return;
    const Step step = steps_.back();
    steps_.pop_back();

    Stone& stone = *stones_[step.moveId];
    stone.stopAllActions();
    // Only a completed move can be undone: left to finish later, it would take its piece and the turn.
    if (moveUnderWay_) moveComplete(stone, kNoPiece);

    stone.setX(step.xFrom);
    stone.setY(step.yFrom);
    stone.setPosition(getStonePos(step.xFrom, step.yFrom));
    // The marker would otherwise stay on the point that the stone has left.
    if (selectId_ == step.moveId) clearSelection();
    if (step.killId != kNoPiece) setTaken(step.killId, false);
    // If the move was still under way, moveComplete() has just flipped the turn, and this flips it
    // back to the side that was moving. Otherwise it undoes the flip of the finished move.
    redTurn_ = !redTurn_;
}

void SceneGame::Voice(engine::Node*) {
    musicIsOn = !musicIsOn;
    if (musicIsOn) {
        engine::audio::playMusic("floor.wav", true);
    } else {
        engine::audio::stopMusic();
    }
}

bool SceneGame::onTouchBegan(const engine::Touch& touch) {
    int x = 0;
    int y = 0;
    if (!takesMoves() || !getClickPos(toLocal(touch.location), x, y)) return false;

    // A selection outlasts a take-back, and may then be the other side's.
    const int touchedId = currentPosition().getStone(x, y);
    if (isToMove(selectId_)) {
        moveStone(selectId_, touchedId, x, y);
    } else {
        setSelectId(touchedId);
    }
    return true;
}

bool SceneGame::takesMoves() const {
    // This covers the flight at the start as well as the slide of a move.
    return stonesAreOut_ &&
           std::ranges::none_of(stones_, [](const Stone* stone) { return stone->runningActionCount() > 0; });
}

bool SceneGame::getClickPos(Vec2 point, int& x, int& y) {
    for (x = 0; x < kColumns; ++x) {
        for (y = 0; y < kRows; ++y) {
            // The circles have a radius of 23 and centres 46 apart, so at most one point matches.
            // After a miss x and y are off the board, at 9 and 10.
            if (getStonePos(x, y).distanceTo(point) < kGridStep / 2) return true;
        }
    }
    return false;
}

Vec2 SceneGame::getStonePos(int x, int y) {
    return kGridOrigin + Vec2(x, y) * kGridStep;
}

Position SceneGame::currentPosition() const {
    Position position{.pieces = {}, .redBelow = redBelow_};
    // stones_ is filled by id, the order that Position needs.
    std::ranges::transform(stones_, position.pieces.begin(), &Stone::piece);
    return position;
}

void SceneGame::setSelectId(int id) {
    // A rejected id leaves the old selection as it is.
    if (!isToMove(id)) return;
    selectId_ = id;
    selectMarker_->setPosition(stones_[id]->position());
    selectMarker_->setVisible(true);
}

void SceneGame::clearSelection() {
    selectId_ = kNoPiece;
    selectMarker_->setVisible(false);
}

void SceneGame::moveStone(int moveId, int killId, int x, int y) {
    Stone& stone = *stones_[moveId];
    // Must come before canMove(), which does not refuse a friend on the target. The touch selects
    // that piece instead.
    if (killId != kNoPiece && stones_[killId]->getRed() == stone.getRed()) {
        setSelectId(killId);
        return;
    }
    if (!currentPosition().canMove(moveId, killId, x, y)) return;

    // Has to precede setX() and setY(), since it reads the old coordinates.
    steps_.push_back({moveId, killId, stone.getX(), stone.getY(), x, y});
    moveUnderWay_ = true;
    // Until the slide ends, a stone to be captured shares this point with the mover; takesMoves()
    // keeps touches out meanwhile.
    stone.setX(x);
    stone.setY(y);
    // Lifts the stone over others of its former order while it slides; moveComplete() lowers it
    // again.
    stone.setZOrder(stone.zOrder() + 1);
    stone.runAction(act::sequence({act::moveTo(kMoveSeconds, getStonePos(x, y)),
                                   act::call([this, &stone, killId] { moveComplete(stone, killId); })}));
}

void SceneGame::moveComplete(Stone& stone, int killId) {
    moveUnderWay_ = false;
    stone.setZOrder(stone.zOrder() - 1);
    if (killId != kNoPiece) setTaken(killId, true);
    clearSelection();
    redTurn_ = !redTurn_;
}

void SceneGame::setTaken(int id, bool taken) {
    stones_[id]->setDead(taken);
    stones_[id]->setVisible(!taken);
    // Worked out anew each time, so taking back the capture of a general hides the picture again.
    winPicture_->setVisible(std::ranges::any_of(
        stones_, [](const Stone* stone) { return stone->getType() == Piece::JIANG && stone->getDead(); }));
}

}  // namespace chess
