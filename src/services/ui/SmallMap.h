// A small map with a marker that moves across it as a level goes on.
#pragma once

#include "engine/scene/Sprite.h"

namespace vortle {

class SmallMap : public engine::Node {
public:
    SmallMap(engine::Sprite* map, engine::Sprite* marker);
    static SmallMap* cretae(engine::Sprite* map, engine::Sprite* marker) {
        return engine::make<SmallMap>(map, marker);
    }

    /// In the map's space. Puts the marker at the start.
    void setStartAndEnd(engine::Vec2 start, engine::Vec2 end);
    /// From 0 to 1. The marker moves along x only.
    void setPorgress(float progress);

private:
    engine::Sprite* marker_;
    engine::Vec2 start_;
    engine::Vec2 end_;
};

}  // namespace vortle
