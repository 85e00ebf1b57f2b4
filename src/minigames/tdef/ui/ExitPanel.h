// The panel in the middle of the screen whose buttons leave the game, shown by the pause and at the end.
#pragma once

#include "engine/scene/Sprite.h"

namespace tdef {

class ExitPanel : public engine::Sprite {
public:
    static constexpr std::string_view kRestart = "UI/button_restart.png";
    static constexpr std::string_view kBack = "UI/button_back.png";
    static constexpr std::string_view kNext = "UI/button_next.png";

    /// The buttons' heights on a panel that has two.
    static constexpr float kUpperRow = 190;
    static constexpr float kLowerRow = 100;

    ExitPanel();

    /// The button clicks and restores the time scale before it calls `leave`.
    void addButton(std::string_view picture, float height, void (*leave)());
};

/// Brings in the panel that ends a game, once the tip has faded.
void ShowEndMenu(engine::Node& layer, bool won);

}  // namespace tdef
