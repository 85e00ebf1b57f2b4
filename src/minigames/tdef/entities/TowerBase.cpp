#include "minigames/tdef/entities/TowerBase.h"

namespace tdef {

void TowerBase::SetTower(Tower* tower, int index) {
    tower_ = tower;
    typeIndex_ = index;
    tower->setBasePos(position());
    tower->setPosition({});
    addChild(tower);
}

void TowerBase::DestroyTower() {
    if (!tower_) return;
    tower_->SetActive(false);
    // While the game is paused no clean-up comes to take it away.
    tower_->setVisible(false);
    tower_ = nullptr;
}

}  // namespace tdef
