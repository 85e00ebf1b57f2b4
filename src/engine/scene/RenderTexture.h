// Draws nodes into a texture instead of onto the screen.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// The picture of a node as it looks now, over a window of this size. Its rows run from the bottom
/// up, so a sprite shows it upright when flipped vertically.
SpriteFrame* renderToTexture(Node& node, Size size, float pixelsPerUnit = 1);

}  // namespace engine
