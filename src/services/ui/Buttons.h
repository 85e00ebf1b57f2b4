// The game's buttons, made from sheet frames that share a stem: "back" stands for "back_normal.png" and,
// while pressed, "back_selected.png". A switch that is off shows "<stem>_disable.png", and can still be
// pressed.
#pragma once

#include <string_view>

#include "engine/ui/MenuItem.h"

namespace vortle {

engine::MenuItem* makeButton(std::string_view stem, engine::MenuItem::Callback onPress);

/// A button that calls a member function: `makeButton("back", this, &Screen::menuBackCallback)`.
template <class Owner, class Base, class Sender>
engine::MenuItem* makeButton(std::string_view stem, Owner* owner, void (Base::*handler)(Sender*)) {
    return makeButton(stem, [owner, handler](engine::MenuItem* sender) { (owner->*handler)(sender); });
}

/// Makes a button look like a switch that is on or off.
void showSwitchState(engine::MenuItem* button, std::string_view stem, bool on);

/// What the music switch of a menu screen does: saves the other setting, starts or pauses the menu music and
/// shows the new state.
void toggleMenuMusic(engine::MenuItem* button, std::string_view stem);

}  // namespace vortle
