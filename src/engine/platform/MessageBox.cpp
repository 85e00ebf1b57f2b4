#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

void showMessageBox(const std::string& title, const std::string& text) {
    // A box is the answer to a click, so the game's window, if there is one, is under the pointer or in
    // focus.
    SDL_Window* window = SDL_GetKeyboardFocus() ? SDL_GetKeyboardFocus() : SDL_GetMouseFocus();
    if (window &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window) == 0)
        return;
    log("%s: %s", title.c_str(), text.c_str());
}

}  // namespace engine
