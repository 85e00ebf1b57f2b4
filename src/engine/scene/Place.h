// Positions a node and gives it a parent in one expression.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Returns the child, with its own type.
template <class NodeType>
NodeType* place(Node& parent, NodeType* child, Vec2 position, int z = 0) {
    child->setPosition(position);
    parent.addChild(child, z);
    return child;
}

}  // namespace engine
