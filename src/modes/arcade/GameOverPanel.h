// The end of an Arcade run: the best score so far, this run's, and its medal. The scene adds the buttons.
#pragma once

#include <optional>

#include "modes/screens/panels/Panel.h"

namespace vortle {

class GameOverPanel : public Panel {
public:
    explicit GameOverPanel(unsigned bestScore);

    /// Medals count from 0.
    void showResult(unsigned finalScore, std::optional<int> medal);

private:
    Node* title_;
    engine::Label* finalScoreLabel_;
};

}  // namespace vortle
