// Stands on a base, as its child, and fires one kind of ammo at its own rate.
#pragma once

#include "minigames/tdef/entities/Ammo.h"

namespace tdef {

class Tower : public Entity {
public:
    static Tower* create() { return engine::make<Tower>(); }

    /// Takes a whole row of the tower table.
    void SetValuesByInfo(const Row& row);
    /// Takes whole rows of the two ammo tables.
    void BindAmmoByInfo(Row values, Row file);
    /// Chooses the sound of its shots.
    void SetType(int type) { type_ = type; }

    int cost() const { return cost_; }
    engine::Vec2 basePos() const { return basePos_; }
    void setBasePos(engine::Vec2 position) { basePos_ = position; }
    /// Where its ammo starts.
    engine::Vec2 muzzle() const { return basePos_ + ammoOffset_; }

    /// Counts toward the next shot and, when that is due, adds it to `ammos` and to `layer` at depth `z`.
    void fire(float seconds, engine::Vec2 direction, std::vector<engine::Ref<Ammo>>& ammos,
              engine::Node& layer, int z);

private:
    Ammo* makeAmmo() const;

    int cost_ = 100;
    float interval_ = 2;
    float fireElapsed_ = 0;
    Row ammoValues_;
    Row ammoFile_;
    int type_ = 0;
    engine::Vec2 basePos_;
    engine::Vec2 ammoOffset_;
};

}  // namespace tdef
