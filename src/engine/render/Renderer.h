// Plays draw lists on an SDL renderer, which the platform owns, presents and keeps alive for longer.
//
//     director.draw(list, renderer.letterbox(director.shownSize()).scale);
//     renderer.render(list);
#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Renderer {
public:
    explicit Renderer(SDL_Renderer* device);

    /// In the output's pixels.
    Letterbox letterbox(Size design) const;

    /// Clears the output to black and draws the list, letterboxed.
    void render(const DrawList& list);
    /// The whole output as last rendered, opaque. To be called before presenting it.
    Image readPixels() const;

    /// Null until the texture has been drawn, and when the device refused it.
    static SDL_Texture* deviceCopy(const Texture& texture);

private:
    void prepareTextures(const DrawList& list);
    SDL_Texture* upload(Image& image) const;
    SDL_Texture* renderToTexture(const DrawList& list, Size size);
    void submit(const DrawList& list, float scale);
    void growIndices(int quadCount);

    /// Expires with the renderer, after which textures that outlive it have nothing to give back.
    std::shared_ptr<SDL_Renderer*> device_;
    /// False on a device without custom blend modes, which then gets straight alpha.
    bool premultiplies_;
    std::vector<int> indices_;
};

}  // namespace engine
