// The Chinese-chess board, for two players at one screen: the pieces, the selection, the history of moves
// and the buttons. The win picture shows while a general is taken, but ends nothing.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Scene.h"
#include "minigames/chess/Position.h"
#include "minigames/chess/Step.h"
#include "minigames/chess/Stone.h"

namespace chess {

class SceneGame : public engine::Layer {
public:
    static engine::Scene* scene(bool redBelow);
    /// Null when the set-up fails.
    static SceneGame* create(bool redBelow);
    using Layer::init;
    bool init(bool redBelow);

    bool isRedTurn() const { return redTurn_; }
    int selectId() const { return selectId_; }
    const Stone& stone(int id) const { return *stones_.at(id); }
    const std::vector<Step>& steps() const { return steps_; }

    // The buttons.

    /// Flies the pieces in to their points.
    void Start(engine::Node* sender);
    /// Takes every move back and puts the pieces away.
    void New(engine::Node* sender);
    /// Takes the last move back.
    void Back(engine::Node* sender);
    /// There is no clock to stop and no opponent to tune, so these two do nothing.
    void Pause(engine::Node*) {}
    void Difficulty(engine::Node*) {}
    /// Starts or stops the music.
    void Voice(engine::Node* sender);

    // Play.

    bool onTouchBegan(const engine::Touch& touch) override;

    /// The grid point within half a step of a screen point, if there is one.
    static bool getClickPos(engine::Vec2 point, int& x, int& y);
    static engine::Vec2 getStonePos(int x, int y);
    /// Only a piece of the side to move can be selected.
    void setSelectId(int id);
    /// Aimed at a piece of its own colour, it selects that one instead. A refused move changes nothing.
    void moveStone(int moveId, int killId, int x, int y);

private:
    void addTable();
    void addButtons();
    void putStonesAway();

    Position currentPosition() const;
    bool takesMoves() const;
    bool isToMove(int id) const { return id != kNoPiece && stones_[id]->getRed() == redTurn_; }
    void clearSelection();
    void moveComplete(Stone& stone, int killId);
    void setTaken(int id, bool taken);

    bool redTurn_ = true;
    bool redBelow_ = true;
    bool stonesAreOut_ = false;
    /// The last step's piece is still on its way.
    bool moveUnderWay_ = false;
    int selectId_ = kNoPiece;
    /// Oldest first.
    std::vector<Step> steps_;

    std::array<Stone*, kPieces> stones_{};
    engine::Node* selectMarker_ = nullptr;
    engine::Node* winPicture_ = nullptr;
};

}  // namespace chess
