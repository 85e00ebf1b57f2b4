// A star above the course. Once caught it stays in its place, hidden.
#pragma once

#include "engine/scene/Node.h"

namespace candy {

class GameObjStar : public engine::Node {
public:
    GameObjStar();

    void set_visable(bool visible) { setVisible(visible); }
    bool get_visable() const { return isVisible(); }
};

}  // namespace candy
