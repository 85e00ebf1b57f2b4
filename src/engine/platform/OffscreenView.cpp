#include "engine/platform/OffscreenView.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// An offscreen surface keeps the size it was made with, so it is made large and a corner of it is used.
constexpr int kLargestSide = 2048;

}  // namespace

bool OffscreenView::open() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nothing here would read the quit event they post.
    if (startVideo() && createSurface("", kLargestSide, 0, 0)) return true;
    log("Cannot draw offscreen (%s).", SDL_GetError());
    return false;
}

std::optional<Image> OffscreenView::capture() {
    if (!renderer() && !open()) return std::nullopt;

    const Size size = Director::instance().shownSize();
    SDL_SetWindowSize(window(), static_cast<int>(size.width), static_cast<int>(size.height));
    render();
    return renderer()->readPixels();
}

}  // namespace engine
