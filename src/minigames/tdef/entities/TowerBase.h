// A place on the map that can hold one tower.
#pragma once

#include "minigames/tdef/entities/Tower.h"

namespace tdef {

class TowerBase : public Entity {
public:
    using Entity::Entity;
    static TowerBase* create(Pos cell) { return engine::make<TowerBase>(cell); }

    /// `index` is the tower's row in the tower tables.
    void SetTower(Tower* tower, int index);
    /// Makes the tower inactive, for its owner to remove.
    void DestroyTower();

    bool HasTower() const { return tower_ != nullptr; }
    /// That of the tower last set, also when it is gone.
    int GetTypeIndex() const { return typeIndex_; }

private:
    engine::Ref<Tower> tower_;
    int typeIndex_ = 0;
};

}  // namespace tdef
