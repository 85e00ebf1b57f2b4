// Builds, replaces and sells towers for the player's money.
#pragma once

#include "minigames/tdef/data/Tables.h"
#include "minigames/tdef/entities/TowerBase.h"

namespace tdef {

class Battle;
class Hud;

class TowerShop {
public:
    /// The layer shows the tip when the money does not suffice.
    TowerShop(engine::Node& layer, const Tables& tables, Hud& hud, Battle& battle)
        : layer_(layer), tables_(tables), hud_(hud), battle_(battle) {}

    /// A tower that stands on the base goes only once the new one is paid for.
    void CreateTower(TowerBase& base, int type);
    /// The player must hold `leastMoney` as well as the new tower's cost.
    void replaceTower(TowerBase& base, int type, int leastMoney);
    void sellTower(TowerBase& base);

private:
    /// Shows the tip when the player holds less.
    bool checkMoney(int needed);

    engine::Node& layer_;
    const Tables& tables_;
    Hud& hud_;
    Battle& battle_;
};

}  // namespace tdef
