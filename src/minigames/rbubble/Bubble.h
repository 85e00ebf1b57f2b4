// A bubble on the screen. It knows its colour, and its cell once it has one.
#pragma once

#include "engine/scene/Sprite.h"
#include "minigames/rbubble/BubbleColor.h"
#include "minigames/rbubble/RowCol.h"

namespace rbubble {

class Bubble : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// Null when the colour has no picture, or the picture cannot be loaded.
    static Bubble* create(BUBBLE_COLOR color);

    BUBBLE_COLOR getBubbleColor() const { return bubbleColor_; }
    void setBubbleColor(BUBBLE_COLOR color) { bubbleColor_ = color; }
    int getRowIndex() const { return rowIndex_; }
    void setRowIndex(int row) { rowIndex_ = row; }
    int getColumnIndex() const { return columnIndex_; }
    void setColumnIndex(int column) { columnIndex_ = column; }

    /// Not valid until the bubble has been on the board.
    RowCol cell() const { return {rowIndex_, columnIndex_}; }

private:
    BUBBLE_COLOR bubbleColor_ = BUBBLE_COLOR_NONE;
    int rowIndex_ = -1;
    int columnIndex_ = -1;
};

}  // namespace rbubble
