/*
 * Keeps a piece as type, turn and origin: moving shifts the whole node, turning lays its four
 * blocks out again.
 */
#include "minigames/plom/Shape.h"

#include "minigames/plom/Well.h"

namespace plom {

Shape::Shape(int type) : type_(type) {
    for (Block*& block : blocks_) {
        block = Block::create();
        addChild(block);
    }
    setBlocks();
}

void Shape::setOrigin(Cell origin) {
    origin_ = origin;
    setPosition(positionOf(origin));
}

bool Shape::canRoate(const Well& well) const {
    return well.hasRoomFor(cellsOf(type_, nextTurn(), origin_));
}

void Shape::roateShape() {
    turn_ = nextTurn();
    layOutBlocks();
}

void Shape::setBlocks() {
    layOutBlocks();
    for (Block* block : blocks_) block->setBlockType(type_);
}

void Shape::layOutBlocks() {
    // With no origin given, the cells are offsets inside the grid, which suits children placed
    // relative to this node.
    const Cells offsets = cellsOf(type_, turn_);
    for (int index = 0; index < kBlocksPerPiece; ++index) blocks_[index]->setCell(offsets[index]);
}

}  // namespace plom
