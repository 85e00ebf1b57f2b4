// A piece of four blocks. Its moves test nothing: the board asks first.
#pragma once

#include <array>

#include "minigames/plom/Block.h"

namespace plom {

class Well;

class Shape : public engine::Node {
public:
    explicit Shape(int type);
    static Shape* create(int type) { return engine::make<Shape>(type); }

    int type() const { return type_; }
    /// The board's cells that it covers, or would cover after a move by `offset`.
    Cells cells(Cell offset = {}) const { return cellsOf(type_, turn_, origin_ + offset); }
    /// Puts the lower-left corner of its grid on this cell of the board.
    void setOrigin(Cell origin);

    /// Whether its next turn stays in the well and clear of the landed blocks.
    bool canRoate(const Well& well) const;
    void roateShape();

    void dropDown() { setOrigin({origin_.col, origin_.row - 1}); }
    void moveLeft() { setOrigin({origin_.col - 1, origin_.row}); }
    void moveRight() { setOrigin({origin_.col + 1, origin_.row}); }

private:
    int nextTurn() const { return (turn_ + 1) % kTurns; }
    void setBlocks();
    void layOutBlocks();

    Cell origin_;
    int type_;
    int turn_ = 0;
    std::array<Block*, kBlocksPerPiece> blocks_{};
};

}  // namespace plom
