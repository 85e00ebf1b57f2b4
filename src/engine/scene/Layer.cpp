/*
 * Gives each new layer the window's size as it stands at construction.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(Director::instance().windowSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

}  // namespace engine
