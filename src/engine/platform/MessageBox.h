// A plain box of the desktop's own.
#pragma once

#include <string>

namespace engine {

/// Shows the text and waits until it is dismissed. With no window on screen it logs "<title>: <text>".
void showMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
