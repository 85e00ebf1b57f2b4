/*
 * Records a node's drawing in a DrawList of its own and wraps the result as a sprite frame.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/DrawList.h"

namespace engine {

SpriteFrame* renderToTexture(Node& node, Size size, float pixelsPerUnit) {
    DrawList drawing;
    drawing.reset(size, pixelsPerUnit);
    // Flips y: in a height of 100, 10 becomes 90.
    node.drawTree(drawing, {.yAxis = {0, -1}, .origin = {0, size.height}});
    auto* texture = make<Texture>(std::move(drawing));
    return make<SpriteFrame>("", texture, Rect({}, texture->size()), size, Rect({}, size));
}

}  // namespace engine
