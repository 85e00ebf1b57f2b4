// A layer filled with one colour, whose alpha is the layer's opacity.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    /// Window-sized.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);

protected:
    void draw(DrawList& list, const Transform& toScreen) override;
};

}  // namespace engine
