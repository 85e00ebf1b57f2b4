/*
 * Runs the falling-blocks game as a cycle of timers. A short one-shot wait puts the previewed
 * piece into play, then a repeating timer drops it cell by cell until it has no room below. The
 * landing copies it into the well and into separate block sprites, clears full rows, adds the
 * score and starts the wait again. The well decides what fits and the sprites only show it, so
 * both have to change together. A new piece that does not fit ends the game.
 */
#include "minigames/plom/GameScene.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "minigames/plom/MainMenu.h"
#include "minigames/plom/Pause.h"
#include "minigames/plom/Widgets.h"

namespace plom {
namespace {

using engine::Director;

enum Tag { kBackTag = 1, kPauseTag = 2, kLevelTag = 110, kScoreTag = 111 };
enum ZOrder { kGameOverZ = 3, kPauseZ = 4 };

// The piece's 4 x 4 grid covers rows 24 to 27, the top of the 28-row well, and columns 6 to 9 of
// 13.
constexpr Cell kSpawnOrigin{6, 24};
// In pixels: 272 / 16 is column 17, to the right of the well's last column, 13.
constexpr engine::Vec2 kPreviewPosition{272, 368};
constexpr float kGapBetweenPieces = 0.1F;
constexpr float kEveryFrame = 0;
constexpr std::string_view kDropTimer = "dropDown";

/// In fractions of the window's width.
constexpr float kPanelMiddle = 6.0F / 7;
constexpr float kPanelTextSize = 30;
/// A longer score is set smaller, to stay on its card.
constexpr float kWidestScore = 78;
constexpr float kGameOverSize = 50;
constexpr engine::Color kRed{255, 0, 0};

constexpr Cell offsetOf(GameScene::Direction direction) {
    if (direction == GameScene::Direction::Down) return {0, -1};
    return {direction == GameScene::Direction::Left ? -1 : 1, 0};
}

}  // namespace

bool GameScene::init() {
    addChild(makeBackdrop("bg.png"));
    addSidePanel();
    setKeysEnabled(true);
    // The first piece has to exist before the wait ends, because pushNextShape takes it from
    // nextPiece_.
    drawNextPiece();
    awaitNextShape();
    return true;
}

void GameScene::addSidePanel() {
    const auto addLabel = [this](std::string_view text, float height, int tag = kNoTag) {
        auto* label = makeLabel(text, kHandwriting, kPanelTextSize, engine::kBlack, {kPanelMiddle, height});
        addChild(label, 0, tag);
        return label;
    };
    addLabel("Level", 8.0F / 13);
    levelLabel_ = addLabel(std::to_string(progress_.level), 7.0F / 13, kLevelTag);
    addLabel("Score", 6.0F / 14);
    scoreLabel_ = addLabel(std::to_string(progress_.score), 5.0F / 14, kScoreTag);

    const auto button = [this](std::string_view text, float height, int tag) {
        auto* item = makeTextButton(text, engine::kBlack, {kPanelMiddle, height},
                                    [this](Node* sender) { menuCallBack(sender); });
        item->setTag(tag);
        return item;
    };
    addChild(engine::Menu::createAtOrigin(
        {button("Back", 2.0F / 9, kBackTag), button("Pause", 1.0F / 9, kPauseTag)}));
}

void GameScene::menuCallBack(engine::Node* sender) {
    Director& director = Director::instance();
    if (sender->tag() == kBackTag) {
        // The pause belongs to the director, not to this scene, so it is lifted before the title
        // screen comes in.
        director.resume();
        director.replaceScene(MainMenu::createScene());
    } else if (sender->tag() == kPauseTag && !director.isPaused()) {
        addChild(Pause::createScene(), kPauseZ);
        director.pause();
    }
}

void GameScene::onKeyPressed(engine::Key key) {
    // Between a landing and the next piece there is nothing to steer.
    if (!currentPiece_ || Director::instance().isPaused()) return;

    if (key == engine::Key::Left && checkBorder(Direction::Left)) currentPiece_->moveLeft();
    if (key == engine::Key::Right && checkBorder(Direction::Right)) currentPiece_->moveRight();
    if (key == engine::Key::Up && currentPiece_->canRoate(map_)) currentPiece_->roateShape();
    // The fast drop lasts until this piece lands; pushNextShape sets the level's interval again
    // for the next one.
    if (key == engine::Key::Down) dropEvery(kEveryFrame);
}

void GameScene::drawNextPiece() {
    engine::random::seedFromClock();
    nextPiece_ = Shape::create(engine::random::below(kForms));
    nextPiece_->setPosition(kPreviewPosition);
    addChild(nextPiece_);
}

void GameScene::awaitNextShape() {
    scheduleOnce("pushNextShape", kGapBetweenPieces, [this](float) { pushNextShape(); });
}

void GameScene::pushNextShape() {
    // The preview node itself becomes the falling piece; it stays a child of this layer and only
    // its position changes.
    currentPiece_ = nextPiece_;
    currentPiece_->setOrigin(kSpawnOrigin);
    drawNextPiece();

    if (isGameOver()) {
        gameOver();
        return;
    }
    engine::log("%f", progress_.dropInterval());
    dropEvery(progress_.dropInterval());
}

void GameScene::dropEvery(float seconds) {
    schedule(kDropTimer, seconds, [this](float) { dropDown(); });
}

void GameScene::dropDown() {
    if (checkBorder(Direction::Down)) {
        currentPiece_->dropDown();
        return;
    }
    // The timer stops before setMap clears currentPiece_, which dropDown would otherwise use on
    // its next tick.
    unschedule(kDropTimer);
    setMap();
    if (const int rows = calClearNum(); rows > 0) {
        blockClear();
        addScore(rows);
    }
    awaitNextShape();
}

bool GameScene::checkBorder(Direction direction) const {
    return map_.hasRoomFor(currentPiece_->cells(offsetOf(direction)));
}

void GameScene::setMap() {
    // The piece's own blocks go away with it, so new ones are made in the same cells, while the
    // piece can still be asked for them.
    for (const Cell cell : currentPiece_->cells()) {
        map_.fill(cell);
        Block* block = Block::create();
        block->setBlockType(currentPiece_->type());
        block->setCell(cell);
        addChild(block);
        landedBlocks_.push_back(block);
    }
    removeChild(currentPiece_);
    currentPiece_ = nullptr;
}

int GameScene::calClearNum() {
    fullRows_ = map_.fullRows();
    return static_cast<int>(fullRows_.size());
}

void GameScene::blockClear() {
    // From the top, so that the rows still to go keep their numbers.
    for (; !fullRows_.empty(); fullRows_.pop_back()) {
        // With rows 2 and 5 full, 5 goes first; after 2, it would have become row 4.
        const int row = fullRows_.back();
        map_.removeRow(row);
        for (Block* block : landedBlocks_) {
            const Cell cell = block->cell();
            if (cell.row == row) removeChild(block);
            if (cell.row > row) block->setCell(cell + offsetOf(Direction::Down));
        }
        std::erase_if(landedBlocks_, [](const Block* block) { return !block->parent(); });
    }
}

void GameScene::addScore(int rows) {
    progress_.addRows(rows);
    levelLabel_->setText(std::to_string(progress_.level));
    scoreLabel_->setText(std::to_string(progress_.score));
    // A width of 104 gives 78 / 104 = 0.75; 78 or less keeps the full size.
    scoreLabel_->setScale(std::min(1.0F, kWidestScore / scoreLabel_->contentSize().width));
}

void GameScene::gameOver() {
    addChild(makeBackdrop("blocks/game_over.png"), kGameOverZ);
    addChild(makeLabel("GAME OVER", "Arial", kGameOverSize, kRed, {0.5, 0.5}), kGameOverZ);
    unscheduleAll();
    setKeysEnabled(false);
}

}  // namespace plom
