// Every button and page dot. Frames are cached by name, so each is drawn here, whichever sheets hold it.
#pragma once

#include <initializer_list>
#include <string_view>

#include "assets/kit/Sheet.h"

namespace assets::screens {

/// Adds the frames of each named button: "home" gives "home_normal.png" and "home_selected.png", and a
/// switch also has a "_disable" frame. Throws on an unknown name.
void addButtons(Sheet& sheet, std::initializer_list<std::string_view> names);
void addPageDots(Sheet& sheet);

}  // namespace assets::screens
