// One block, in a falling piece or landed on the board.
#pragma once

#include "engine/scene/Sprite.h"
#include "minigames/plom/Forms.h"

namespace plom {

inline constexpr int kCellSize = 16;

/// Of the cell's lower-left corner.
constexpr engine::Vec2 positionOf(Cell cell) {
    return {kCellSize * cell.col, kCellSize * cell.row};
}

class Block : public engine::Sprite {
public:
    static Block* create() { return engine::make<Block>(); }

    int type() const { return type_; }
    /// Also shows the type's picture, if it has one.
    void setBlockType(int type);

    /// The offset within its piece while falling, the board's cell once landed.
    Cell cell() const { return cell_; }
    /// Also goes there.
    void setCell(Cell cell);

private:
    Cell cell_;
    int type_ = 0;
};

}  // namespace plom
