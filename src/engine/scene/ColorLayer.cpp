/*
 * Fills a layer's content size with one untextured quad, and splits the colour given at creation
 * into the layer's colour and its opacity.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/DrawList.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(color.a);
    return layer;
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(DrawList& list, const Transform& toScreen) {
    list.add(nullptr, {}, {{}, contentSize()}, toScreen, color());
}

}  // namespace engine
