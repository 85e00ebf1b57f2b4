/*
 * A tile of a number puzzle: it keeps its number and cell, and draws itself as a coloured square
 * with a label. `init` draws the first number, `show` and `move` set the cell, and `doubleNum`
 * raises the number. Changes to the number go through `showNumber`, which keeps text and colours
 * in step with it.
 */
#include "minigames/numtile/Card.h"

#include <algorithm>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/TrueTypeLabel.h"

namespace numtile {
namespace {

using engine::kBlack;
using engine::kWhite;

constexpr int kSide = 140;
constexpr int kGap = 8;
constexpr float kTextSize = 60;
constexpr int kPercentOfTwos = 60;
constexpr float kPulseScale = 0.85F;
constexpr float kHalfPulseSeconds = 0.2F;
constexpr engine::Color kPlainSquare{205, 190, 70};

struct Look {
    int number;
    engine::Color square;
    engine::Color text;
    float textScale = 1;
};

constexpr Look kLooks[] = {
    {2, {230, 220, 210}, kBlack},         {4, kPlainSquare, kBlack},
    {8, {230, 150, 100}, kWhite},         {16, {230, 120, 80}, kWhite},
    {32, {230, 100, 90}, kWhite},         {64, {230, 70, 60}, kWhite},
    {128, {230, 190, 60}, kWhite},        {256, {230, 190, 60}, kWhite},
    {512, {230, 190, 60}, kWhite},        {1024, {210, 180, 30}, kWhite, 0.7F},
    {2048, {210, 180, 30}, kWhite, 0.7F},
};

}  // namespace

bool Card::init() {
    number_ = engine::random::below(100) < kPercentOfTwos ? 2 : 4;

    square_ = engine::ColorLayer::create(kPlainSquare, {kSide, kSide});
    addChild(square_, 0, kSquareTag);

    label_ = engine::TrueTypeLabel::create("", "Consolas", kTextSize);
    label_->setPosition(square_->contentSize().centre());
    // The label hangs on the square, so it shrinks and grows with it in `pulse`.
    square_->addChild(label_, 0, kLabelTag);

    showNumber();
    return true;
}

void Card::show(int row, int col) {
    move(row, col);
    pulse();
}

void Card::move(int row, int col) {
    row_ = row;
    col_ = col;
    // Cells are 148 apart after a first gap of 8, so column 2 starts at 304.
    setPosition({(kSide + kGap) * col + kGap, (kSide + kGap) * row + kGap});
}

void Card::doubleNum() {
    number_ *= 2;
    showNumber();
    pulse();
}

void Card::showNumber() {
    label_->setText(std::to_string(number_));

    const Look* look = std::ranges::find(kLooks, number_, &Look::number);
    // A number beyond the table, such as 4096, gets its text but keeps the last colours and text
    // scale.
    if (look == std::end(kLooks)) return;
    square_->setColor(look->square);
    label_->setColor(look->text);
    label_->setScale(look->textScale);
}

void Card::pulse() {
    namespace act = engine::act;
    square_->runAction(
        act::sequence({act::scaleTo(kHalfPulseSeconds, kPulseScale), act::scaleTo(kHalfPulseSeconds, 1)}));
}

}  // namespace numtile
