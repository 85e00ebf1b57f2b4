/*
 * Trades the player's money for towers on the bases. A purchase looks up the kind, checks the
 * money, and only then charges and changes the base, so a refused one leaves everything as it was.
 * The new tower goes to the base, which places it, and to the battle, which lets it fire and
 * removes it once it is inactive.
 */
#include "minigames/tdef/play/TowerShop.h"

#include "engine/base/Log.h"
#include "minigames/tdef/TdefAudioManager.h"
#include "minigames/tdef/data/DataManager.h"
#include "minigames/tdef/play/Battle.h"
#include "minigames/tdef/ui/Hud.h"
#include "minigames/tdef/ui/Tips.h"

namespace tdef {
namespace {

/// Whatever the tower cost.
constexpr int kSalePrice = 50;

void logKind(const TowerKind& kind) {
    const Flipbook& animation = kind.animation;
    engine::log("size_x: %f;size_y: %f;", animation.size.width, animation.size.height);
    engine::log("len_animation: %d,inter_animation: %f;", animation.frames, animation.delay);
    engine::log("path_sprite: %s", kind.sprite.c_str());
    engine::log("name_animation: %s", animation.prefix.c_str());
}

Tower* makeTower(const TowerKind& kind) {
    Tower* tower = Tower::create();
    tower->BindSprite(kind.sprite);
    tower->loop(kind.animation);
    tower->SetType(kind.soundType);
    tower->BindAmmoByInfo(kind.ammoValues, kind.ammoFile);
    tower->SetValuesByInfo(kind.values);
    return tower;
}

}  // namespace

void TowerShop::CreateTower(TowerBase& base, int type) {
    TdefAudioManager::PlayEffect(sounds::kClick);
    const std::optional<TowerKind> kind = tables_.tower(type);
    // A type without valid rows costs nothing and leaves the old tower standing.
    if (!kind) return;
    logKind(*kind);
    if (!checkMoney(kind->cost)) return;

    hud_.AddMoney(-kind->cost);
    Tower* tower = makeTower(*kind);
    // Has to come before SetTower, which overwrites the base's pointer; the old tower would
    // otherwise stay active and go on firing.
    base.DestroyTower();
    base.SetTower(tower, type);
    battle_.addTower(tower);
}

void TowerShop::replaceTower(TowerBase& base, int type, int leastMoney) {
    // A threshold, not a price: with a least sum of 120 and a cost of 80, a player with 100 is
    // refused and one with 130 keeps 50.
    if (!checkMoney(leastMoney)) return;
    engine::log("upgrade to tower%d", type);
    CreateTower(base, type);
}

void TowerShop::sellTower(TowerBase& base) {
    base.DestroyTower();
    hud_.AddMoney(kSalePrice);
}

bool TowerShop::checkMoney(int needed) {
    // Holding exactly the needed sum is enough.
    if (DataManager::money_current >= needed) return true;
    ShowTip(layer_, tips::kNoMoney);
    return false;
}

}  // namespace tdef
