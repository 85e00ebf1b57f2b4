// The panel of a cleared level: three star slots, the badge of a new best, and lines of a word and a number.
#pragma once

#include <array>
#include <map>

#include "modes/screens/panels/Panel.h"

namespace vortle {

class ClearedPanel : public Panel {
public:
    ClearedPanel();

    /// The first line, which keeps its place but is hidden until `showHistory`.
    void addHistoryLine(int shift, int numberGap);
    void showHistory(unsigned bestScore);
    /// Adds a line under the last one, and answers its number.
    engine::Label* addLine(const char* textKey, float wordScale, int numberGap,
                           const std::string& number = "0");

    /// Flies the stars taken, numbered from 1, into their slots one after another. The badge of a new best
    /// follows the last, so there is none without a star.
    void showStars(std::map<int, bool> taken, bool isNewBest);

private:
    /// False when no star from this number on was taken.
    bool showStar(int from);
    void onStarLanded(int number, const engine::Sprite& star);
    /// Stamps the badge on, if the result is a new best.
    void countTotalScore();

    std::array<Node*, 3> slots_{};
    engine::Sprite* badge_;
    Node* historyWord_ = nullptr;
    engine::Label* historyNumber_ = nullptr;
    Node* lastWord_ = nullptr;
    std::map<int, bool> taken_;
    bool isNewBest_ = false;
};

}  // namespace vortle
