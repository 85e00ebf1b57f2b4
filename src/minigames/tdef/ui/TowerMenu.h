// The panel that opens above a touched tower base, with the buttons that build, replace or sell there.
// While it is open the map is dimmed and the game runs slowly.
#pragma once

#include <functional>
#include <map>

#include "minigames/tdef/entities/TowerBase.h"

namespace tdef {

class Board;
class GameSpeed;
class TowerShop;

class TowerMenu : public engine::Node {
public:
    /// `mask` is what dims the map; the menu only shows and hides it.
    TowerMenu(TowerShop& shop, GameSpeed& speed, engine::Node& mask);

    /// Opens at the base under the point. A point on neither a base nor the panel closes the menu.
    void DetectorVecTowebase(const Board& board, engine::Vec2 point);

private:
    engine::Node* addGroup();
    /// `slot` counts from the middle of the panel. The menu closes after the effect.
    void addButton(engine::Node& group, int slot, std::string_view picture, std::function<void()> effect);

    void select(TowerBase& base, int index);
    void OpenMenu(int type);
    void setOpen(bool open);

    TowerShop& shop_;
    GameSpeed& speed_;
    engine::Node& mask_;
    Entity* towerPanel_;

    std::vector<engine::Node*> groups_;
    engine::Node* buildMenu_ = nullptr;
    engine::Node* sellMenu_ = nullptr;
    /// By the type of the tower that they replace.
    std::map<int, engine::Node*> upgradeMenus_;

    engine::Ref<TowerBase> selectedBase_;
};

}  // namespace tdef
