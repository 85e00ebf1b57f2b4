// Where the game is shown: a window, or a surface that nobody sees. Either shows the design area whole,
// scaled evenly and letterboxed. Textures live on the view that first drew them, so the director is shut
// down before its view goes.
#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class DrawList;
class Renderer;

/// What the drawing surface is asked to have, in bits for each pixel.
struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int multisamplingCount = 0;
};

class View {
public:
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View();

protected:
    View();

    /// Starts SDL's video, once.
    [[nodiscard]] bool startVideo();
    /// Makes a hidden window and its renderer. After a failure SDL's error says why.
    [[nodiscard]] bool createSurface(const std::string& title, int side, unsigned windowFlags,
                                     unsigned deviceFlags);
    /// Draws the director's frame, without presenting it.
    void render();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* device() const { return device_; }
    Renderer* renderer() const { return renderer_.get(); }

private:
    void destroySurface();

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* device_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<DrawList> frame_;
};

}  // namespace engine
