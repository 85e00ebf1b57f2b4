// A container for sprites or particle systems of one texture, which it keeps from being purged.
// Drawing joins neighbouring quads of a texture by itself, so any node may be its child.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class BatchNode : public Node {
public:
    explicit BatchNode(Texture* texture) : texture_(texture) {}
    static BatchNode* create(Texture* texture = nullptr) { return make<BatchNode>(texture); }

    Texture* texture() const { return texture_; }
    void setTexture(Texture* texture) { texture_ = texture; }

private:
    Ref<Texture> texture_;
};

}  // namespace engine
