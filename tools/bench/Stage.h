// An OpenGL surface of the game's size that nobody sees. The game is to be shut down before it goes.
#pragma once

#include <vector>

#include "engine/io/Image.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"

namespace bench {

class Stage final : public engine::View {
public:
    Stage();

    /// Records and submits the director's frame, as the window does.
    using View::render;
    /// Submits quads that are ready, and whose textures have been drawn before, with SDL's calls alone.
    void renderBare(const engine::DrawList& frame);
    /// Returns when the device has drawn all that was submitted.
    void finish();
    engine::Image picture() const { return renderer()->readPixels(); }

private:
    std::vector<int> indices_;
};

}  // namespace bench
