/*
 * Draws finished quads straight through SDL. The constructor opens the surface and fills one index
 * table, which renderBare uses for each batch, and finish then waits for the device.
 */
#include "bench/Stage.h"

#include <SDL.h>

#include "drive/Failure.h"
#include "services/layout/Layout.h"

namespace bench {
namespace {

// renderBare reads its indices from a table of this many quads, so a batch must hold no more than
// 16384.
constexpr int kMostQuadsInBatch = 1 << 14;

}  // namespace

Stage::Stage() {
    const int width = static_cast<int>(vortle::kDesignSize.width);
    const int height = static_cast<int>(vortle::kDesignSize.height);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!startVideo() || !createSurface("", height, 0, SDL_RENDERER_ACCELERATED))
        throw drive::Failure(std::string("cannot draw: ") + SDL_GetError());
    SDL_SetWindowSize(window(), width, height);

    for (int quad = 0; quad < kMostQuadsInBatch; ++quad) {
        // Quad 1 gives 4, 5, 6, 4, 6, 7: two triangles that share corners 4 and 6.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(4 * quad + corner);
    }
}

// Each texture still has the blend mode that it was last drawn with.
void Stage::renderBare(const engine::DrawList& frame) {
    using Vertex = engine::DrawList::Vertex;
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

    SDL_RenderClear(device());
    for (const engine::DrawList::Batch& batch : frame.batches()) {
        SDL_Texture* texture = batch.texture ? engine::Renderer::deviceCopy(*batch.texture) : nullptr;
        // Indices count from the batch's own first vertex, so the start of the table fits any
        // batch.
        const auto* first = reinterpret_cast<const SDL_Vertex*>(&frame.vertices()[batch.firstVertex]);
        if (SDL_RenderGeometry(device(), texture, first, 4 * batch.quadCount, indices_.data(),
                               6 * batch.quadCount) != 0) {
            throw drive::Failure(SDL_GetError());
        }
    }
}

void Stage::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes SDL flush its queue and wait for the device; the value itself is
    // not used.
    SDL_RenderReadPixels(device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace bench
