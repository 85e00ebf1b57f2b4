// The monsters, towers, ammo and effects on the map, and what they do to each other in a frame.
#pragma once

#include "minigames/tdef/data/Tables.h"
#include "minigames/tdef/entities/Monster.h"
#include "minigames/tdef/entities/Tower.h"

namespace tdef {

class Hud;

/// The money for a kill: 10 for each of a game's first ten, then 9 for the next ten, and so down to 1.
constexpr int killReward(int earlierKills) {
    return std::max(10 - earlierKills / 10, 1);
}

class Battle {
public:
    /// The layer gets what is made as children; the HUD is told of rewards and arrivals.
    Battle(engine::Node& layer, Hud& hud) : layer_(layer), hud_(hud) {}

    /// A route of fewer than two cells is logged, and no monster appears.
    void CreateMonster(const MonsterKind& kind, const Route& route);
    void addTower(Tower* tower) { towers_.emplace_back(tower); }

    void step(float seconds);

private:
    void aimAndFire(Tower& tower, float seconds);
    void hurtAllInRange(Ammo& ammo);
    void hitFirstTouched(Ammo& ammo);
    void cleanUp(float seconds);
    void settle(const Monster& monster);
    void ShowAnimation(const Flipbook& animation, engine::Vec2 position);

    engine::Node& layer_;
    Hud& hud_;
    std::vector<engine::Ref<Monster>> monsters_;
    std::vector<engine::Ref<Tower>> towers_;
    std::vector<engine::Ref<Ammo>> ammos_;
    std::vector<engine::Ref<Entity>> effects_;
    int killCount_ = 0;
};

}  // namespace tdef
