/*
 * Owns SDL's video, a hidden window and its renderer, and draws the director's frame with them.
 * startVideo() comes before createSurface(), and render() needs a surface that was made
 * successfully. One draw list is refilled for each frame.
 */
#include "engine/platform/View.h"

#include <SDL.h>

#include "engine/platform/MutedStandardError.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

View::View() : frame_(std::make_unique<DrawList>()) {}

View::~View() {
    destroySurface();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool View::startVideo() {
    const MutedStandardError muted;
    // A success is counted once, to match the single quit in the destructor; a failure is tried
    // again at the next call.
    videoStarted_ = videoStarted_ || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return videoStarted_;
}

bool View::createSurface(const std::string& title, int side, unsigned windowFlags, unsigned deviceFlags) {
    destroySurface();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, side, side,
                               windowFlags | SDL_WINDOW_HIDDEN);
    if (window_) device_ = SDL_CreateRenderer(window_, -1, deviceFlags);
    if (device_) renderer_ = std::make_unique<Renderer>(device_);
    return renderer_ != nullptr;
}

// Each object uses the one released after it, so the order matters. The checks also let this clear
// up a half-made surface.
void View::destroySurface() {
    renderer_.reset();
    if (device_) SDL_DestroyRenderer(std::exchange(device_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

void View::render() {
    Director& director = Director::instance();
    director.draw(*frame_, renderer_->letterbox(director.shownSize()).scale);
    renderer_->render(*frame_);
    frame_->reset({}, 1);  // A frame that has been drawn must not keep its textures from a purge.
}

}  // namespace engine
