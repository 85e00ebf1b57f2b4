/*
 * Builds the button groups once and afterwards just switches their visibility. A touch runs from
 * DetectorVecTowebase through select to OpenMenu, which picks the group that suits the base.
 * setOpen keeps the menu, the mask and the game speed in step. The button effects work on
 * selectedBase_, so a base must be selected before one can run.
 */
#include "minigames/tdef/ui/TowerMenu.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "minigames/tdef/Depth.h"
#include "minigames/tdef/play/Board.h"
#include "minigames/tdef/play/GameSpeed.h"
#include "minigames/tdef/play/TowerShop.h"

namespace tdef {
namespace {

struct Upgrade {
    int type;
    int leastMoney;
};

/// A tower that is built on an empty base, and the two that may replace it.
struct Family {
    int type;
    Upgrade upgrades[2];
};

// The button callbacks keep references into this table, so it has to live as long as the program.
// In the first row, type 0 can become type 1 with a least money of 50, or type 2 with 75.
constexpr Family kFamilies[] = {
    {0, {{1, 50}, {2, 75}}},
    {3, {{4, 75}, {5, 75}}},
    {6, {{7, 75}, {8, 100}}},
};

const Flipbook kPanel{"UI/panel_tower", 11, 0.2F, {200, 80}};
constexpr engine::Vec2 kPanelAboveBase{0, 100};
constexpr float kSlotWidth = 50;
// Three buttons take the slots -1, 0 and 1, which puts them at x = -50, 0 and 50.
constexpr int kFirstSlot = -1;

std::string iconOf(int type) {
    return engine::format("UI/icon_tower%d.png", type);
}

}  // namespace

TowerMenu::TowerMenu(TowerShop& shop, GameSpeed& speed, engine::Node& mask)
    : shop_(shop), speed_(speed), mask_(mask), towerPanel_(Entity::create({0, 0})) {
    towerPanel_->BindSprite(kPanel.frameFile(0));
    towerPanel_->SetSpriteSize(kPanel.size);
    towerPanel_->loop(kPanel);
    towerPanel_->setPosition(kPanelAboveBase);
    addChild(towerPanel_, depth::kControls);

    // Looks up selectedBase_ when clicked, not when built, so one group can serve every base.
    const auto sell = [this] { shop_.sellTower(*selectedBase_); };
    buildMenu_ = addGroup();
    int buildSlot = kFirstSlot;
    for (const Family& family : kFamilies) {
        addButton(*buildMenu_, buildSlot++, iconOf(family.type),
                  [this, &family] { shop_.CreateTower(*selectedBase_, family.type); });

        Node* upgradeMenu = upgradeMenus_[family.type] = addGroup();
        int slot = kFirstSlot;
        for (const Upgrade& upgrade : family.upgrades) {
            addButton(*upgradeMenu, slot++, iconOf(upgrade.type), [this, &upgrade] {
                shop_.replaceTower(*selectedBase_, upgrade.type, upgrade.leastMoney);
            });
        }
        addButton(*upgradeMenu, slot, "UI/icon_destroy.png", sell);
    }
    sellMenu_ = addGroup();
    addButton(*sellMenu_, 0, "TestUI/icon_tower.png", sell);
    setOpen(false);
}

engine::Node* TowerMenu::addGroup() {
    Node* group = groups_.emplace_back(Node::create());
    towerPanel_->addChild(group);
    return group;
}

void TowerMenu::addButton(engine::Node& group, int slot, std::string_view picture,
                          std::function<void()> effect) {
    auto* button = engine::Button::create(picture, [this, effect = std::move(effect)](engine::MenuItem*) {
        effect();
        setOpen(false);
    });
    button->setPosition({slot * kSlotWidth, 0});
    group.addChild(button);
}

void TowerMenu::DetectorVecTowebase(const Board& board, engine::Vec2 point) {
    bool onBase = false;
    // The loop does not stop at a hit: should two bases contain the point, the later one stays
    // selected.
    for (int index = 0; index < std::ssize(board.towerBases()); ++index) {
        if (!board.IsTowerbaseSelected(index, point)) continue;
        select(*board.towerBases()[index], index);
        onBase = true;
    }
    // Has to follow select, which may have moved the menu, so that the panel is told the current
    // position before IsContains is asked.
    towerPanel_->SetPosFather(position());
    if (!onBase && !towerPanel_->IsContains(point)) setOpen(false);
}

void TowerMenu::select(TowerBase& base, int index) {
    selectedBase_ = &base;
    setPosition(base.position());
    engine::log("selected: %d", index);
    engine::log("selected towerbase %s tower!", base.HasTower() ? "has" : "doesn't have");
    OpenMenu(base.GetTypeIndex());
}

void TowerMenu::OpenMenu(int type) {
    // Must come before a group is shown, because setOpen hides them all.
    setOpen(true);
    Node* group = buildMenu_;
    if (selectedBase_->HasTower()) {
        engine::log("index of open_menu is: %d", type);
        // Upgrade groups exist for types 0, 3 and 6. A tower that is already a replacement, such
        // as type 4, has none and gets the sell menu.
        group = upgradeMenus_.contains(type) ? upgradeMenus_.at(type) : sellMenu_;
    }
    group->setVisible(true);
}

void TowerMenu::setOpen(bool open) {
    speed_.setMenuOpen(open);
    mask_.setVisible(open);
    setVisible(open);
    for (Node* group : groups_) group->setVisible(false);
}

}  // namespace tdef
