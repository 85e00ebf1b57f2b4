// The board of the falling-blocks game. It drops the pieces, takes the arrow keys, and keeps the sprites
// of the landed blocks in step with the well.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "minigames/plom/Progress.h"
#include "minigames/plom/Shape.h"
#include "minigames/plom/Well.h"

namespace plom {

class GameScene : public engine::Layer {
public:
    enum class Direction { Down = 1, Left = 2, Right = 3 };

    static engine::Scene* createScene() { return engine::Scene::createWith<GameScene>(); }
    bool init() override;

    const Well& map() const { return map_; }
    const Progress& progress() const { return progress_; }
    /// Null from a landing until the next piece is in place.
    const Shape* currentPiece() const { return currentPiece_; }

    /// "Back" and "Pause", told apart by their tags.
    void menuCallBack(engine::Node* sender);
    void onKeyPressed(engine::Key key) override;

private:
    void addSidePanel();
    void drawNextPiece();
    void awaitNextShape();
    void pushNextShape();
    void dropEvery(float seconds);
    void dropDown();
    /// Whether the falling piece can move one cell that way.
    bool checkBorder(Direction direction) const;

    void setMap();
    int calClearNum();
    void blockClear();
    void addScore(int rows);

    bool isGameOver() const { return !map_.hasRoomFor(currentPiece_->cells()); }
    void gameOver();

    Progress progress_;
    Well map_;
    std::vector<int> fullRows_;

    Shape* nextPiece_ = nullptr;
    Shape* currentPiece_ = nullptr;
    std::vector<Block*> landedBlocks_;
    engine::Label* levelLabel_ = nullptr;
    engine::Label* scoreLabel_ = nullptr;
};

}  // namespace plom
