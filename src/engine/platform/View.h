// Where the game is shown: a window, or a surface that nobody sees. Either shows the design area whole,
// scaled evenly and letterboxed.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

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
    virtual ~View() = default;

    /// From here on this is the director's window size.
    virtual void setDesignSize(Size size) = 0;
};

}  // namespace engine
