/*
 * Keeps the score and draws it with pictures cut from one strip of digits. Each change goes
 * through addnumber(), which limits the sum and then redraws all the digits, leading zeros
 * included.
 */
#include "minigames/candy/GameMark.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "minigames/candy/Screens.h"

namespace candy {
namespace {

constexpr int kHighestScore = 99999;
constexpr float kMargin = 15;
constexpr float kDigitPitch = 15;
constexpr engine::Size kCellSize{26, 31};

/// The strip holds 1 to 9, then 0.
engine::Rect cellOf(int digit) {
    // Digit 1 gives (1 + 9) % 10 = 0, the first cell; digit 0 gives 9, the last.
    return {{kCellSize.width * ((digit + 9) % 10), 0}, kCellSize};
}

}  // namespace

GameMark::GameMark() {
    const engine::Size window = engine::Director::instance().windowSize();
    setContentSize(window);
    addChild(makePicture("score.png", {window.width / 2 + 120, window.height - kMargin}));

    engine::Vec2 place{window.width - kMargin, window.height - kMargin};
    for (auto& digit : digits_) {
        digit = makePicture("shu.png", place);
        addChild(digit);
        place.x -= kDigitPitch;
    }
    showScore();
}

void GameMark::addnumber(int points) {
    // Limiting the addend rather than the sum avoids overflow: at 99900, adding 200 adds 99. A
    // negative addend stops the score at 0.
    score_ += std::clamp(points, -score_, kHighestScore - score_);
    showScore();
}

void GameMark::showScore() {
    int rest = score_;
    for (engine::Sprite* digit : digits_) {
        digit->setTextureRect(cellOf(rest % 10));
        rest /= 10;
    }
}

}  // namespace candy
