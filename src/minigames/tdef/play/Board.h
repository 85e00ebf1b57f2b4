// What a level's map file puts on the play layer: the ground, the tower bases, the decorations and the two
// routes. A group that the map lacks is logged and counts as empty.
#pragma once

#include "minigames/tdef/entities/TowerBase.h"

namespace tdef {

class Board {
public:
    /// A missing map gives an empty board.
    [[nodiscard]] static Board initMap(engine::Node& layer, int level);

    /// In the map's order.
    const std::vector<engine::Ref<TowerBase>>& towerBases() const { return towerBases_; }
    bool IsTowerbaseSelected(int index, engine::Vec2 point) const {
        return towerBases_[index]->IsContains(point);
    }
    const Route& route(int pathChoice) const { return pathChoice == 0 ? pathPoints_ : path1Points_; }
    bool isPlayable() const { return pathPoints_.size() >= 2; }

private:
    std::vector<engine::Ref<TowerBase>> towerBases_;
    Route pathPoints_;
    Route path1Points_;
};

}  // namespace tdef
