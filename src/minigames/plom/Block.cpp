/*
 * Shows a block as its type's picture and keeps its position in step with its cell.
 */
#include "minigames/plom/Block.h"

#include "engine/base/Log.h"

namespace plom {
namespace {

constexpr int kPictures = 8;

}  // namespace

void Block::setBlockType(int type) {
    type_ = type;
    removeAllChildren();
    if (type < 0 || type >= kPictures) return;

    // File names count from 1, so type 0 shows 1.png.
    auto* picture = Sprite::createWithFile(engine::format("%d.png", type + 1));
    picture->setAnchor({0, 0});
    addChild(picture);
}

void Block::setCell(Cell cell) {
    cell_ = cell;
    setPosition(positionOf(cell));
}

}  // namespace plom
