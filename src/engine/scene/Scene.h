// The root of one screen. Its content size is the design size that was in force when it was made.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }

    /// A scene that holds one new layer, or nothing when the layer's `init` fails.
    template <class LayerType, class... Arguments>
    static Scene* createWith(Arguments&&... arguments) {
        Scene* scene = create();
        scene->addChild(makeAndInit<LayerType>(std::forward<Arguments>(arguments)...));
        return scene;
    }

    /// The first child, which makes the screen what it is; null in an empty scene.
    Node* layer() const;
    /// The class name of that layer, without namespaces.
    std::string name() const;
};

}  // namespace engine
