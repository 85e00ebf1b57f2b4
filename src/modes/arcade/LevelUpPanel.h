// What an Arcade run shows between two levels: its score so far and the time bonus.
#pragma once

#include "modes/screens/panels/Panel.h"

namespace vortle {

class LevelUpPanel : public Panel {
public:
    /// The last level leads to no higher one, and goes without the title.
    explicit LevelUpPanel(bool showsTitle);

    /// Pops in, drifts upward and leaves the scene.
    void show(unsigned runScore, int timeBonus, std::function<void()> whenGone);

private:
    engine::Label* currentScoreLabel_;
    engine::Label* timeBonusLabel_;
};

}  // namespace vortle
