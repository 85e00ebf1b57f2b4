// An OpenGL surface of the game's size that nobody sees. The game is to be shut down before it goes.
#pragma once

#include <vector>

#include "engine/platform/View.h"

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

private:
    std::vector<int> indices_;
};

}  // namespace bench
