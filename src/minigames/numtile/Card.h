// The tile of a number-tiles game: a square whose number starts at 2 or 4, doubles, and decides its colour.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace numtile {

class Card : public engine::Node {
public:
    static constexpr int kSquareTag = 130;
    /// Of a child of the square.
    static constexpr int kLabelTag = 30;

    static Card* create() { return engine::makeAndInit<Card>(); }
    bool init();

    int row() const { return row_; }
    int col() const { return col_; }
    int number() const { return number_; }

    /// As `move`, with a pulse.
    void show(int row, int col);
    void move(int row, int col);
    void doubleNum();

private:
    void showNumber();
    void pulse();

    int row_ = 0;
    int col_ = 0;
    int number_ = 0;
    engine::Node* square_ = nullptr;
    engine::Label* label_ = nullptr;
};

}  // namespace numtile
