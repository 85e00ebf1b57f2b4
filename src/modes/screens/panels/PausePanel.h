// The panel of a paused game: the level's name and its best score. The scene adds the buttons.
#pragma once

#include "modes/screens/panels/Panel.h"

namespace vortle {

class PausePanel : public Panel {
public:
    /// `nameInset` is from the board's top edge. A best score of 0 is not shown.
    PausePanel(const std::string& levelName, int nameInset, unsigned bestScore);
};

}  // namespace vortle
