/*
 * Runs the fight frame by frame: monsters walk, towers shoot at them, ammo hurts them, and then
 * whatever became inactive is settled and removed. During the frame members are only marked
 * inactive, and the lists of monsters, towers and effects are pruned in cleanUp, so the loops
 * before it can walk them freely. Rewards and arrivals go to the HUD from there, once for each
 * monster.
 */
#include "minigames/tdef/play/Battle.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "minigames/tdef/Depth.h"
#include "minigames/tdef/TdefAudioManager.h"
#include "minigames/tdef/data/DataManager.h"
#include "minigames/tdef/ui/Hud.h"

namespace tdef {
namespace {

// In pixels, from the tower's base to the monster's position.
constexpr float kTowerRange = 300;
/// Per monster and frame.
constexpr float kAreaHitChance = 0.2F;
constexpr float kFreezeTime = 1;
// Has to outlast the effects' animations, which take 0.56 to 0.7 seconds; the entity would
// otherwise vanish in mid-play.
constexpr float kEffectLife = 3;

const Flipbook kFire{"Anim/fire", 7, 0.1F, {80, 80}};
const Flipbook kIce{"Anim/ice", 7, 0.1F, {160, 160}};
const Flipbook kBoom{"Anim/boom", 7, 0.08F, {160, 160}};

template <class Member>
void removeInactive(std::vector<engine::Ref<Member>>& list) {
    // Members leave the scene while the list still refers to them; once erased, they could no
    // longer be reached from here.
    for (Member* member : list) {
        if (!member->GetActive()) member->removeFromParent();
    }
    std::erase_if(list, [](const Member* member) { return !member->GetActive(); });
}

}  // namespace

void Battle::CreateMonster(const MonsterKind& kind, const Route& route) {
    Monster* monster = Monster::createByPath(route);
    if (!monster) {
        engine::log("a monster's path has fewer than two cells");
        return;
    }
    TdefAudioManager::PlayEffect(sounds::kMonster);
    monster->BindSprite(kind.sprite);
    monster->SetSpriteSize(kind.animation.size);
    monster->loop(kind.animation);
    monster->BindHp(kind.hpBar, kind.hpFrame, kind.hpOffset);
    // Comes after BindHp, because it fits the bar and its frame to the hit points.
    monster->SetValuesByInfo(kind.values);
    layer_.addChild(monster, depth::kMonster);
    monsters_.emplace_back(monster);
    ++DataManager::num_monster;
}

void Battle::step(float seconds) {
    for (Monster* monster : monsters_) monster->moveByPath(seconds);
    // Runs before the ammo loop, so a new shot already flies and can hit in the frame in which it
    // is fired.
    for (Tower* tower : towers_) aimAndFire(*tower, seconds);
    for (Ammo* ammo : ammos_) {
        ammo->updateAmmo(seconds);
        if (ammo->IsWave()) {
            hurtAllInRange(*ammo);
        } else {
            hitFirstTouched(*ammo);
        }
    }
    cleanUp(seconds);
}

void Battle::aimAndFire(Tower& tower, float seconds) {
    // Takes the first in the list, which is the monster longest on the map, not the nearest one.
    const auto target = std::ranges::find_if(monsters_, [&](const Monster* monster) {
        return monster->position().distanceTo(tower.basePos()) < kTowerRange;
    });
    if (target == monsters_.end()) return;
    // The range is measured from the base, but the aim is taken from the muzzle, where the shot
    // starts.
    tower.fire(seconds, (*target)->position() - tower.muzzle(), ammos_, layer_, depth::kAmmo);
}

void Battle::hurtAllInRange(Ammo& ammo) {
    for (Monster* monster : monsters_) {
        const bool inRange = monster->position().distanceTo(ammo.position()) < ammo.GetWaveRange();
        // At 60 frames a second each monster in range is tried about 12 times a second. The ammo
        // is not used up by this and goes on until its flight time ends.
        if (inRange && engine::random::unit() < kAreaHitChance) monster->TakeDamage(ammo.GetDamage());
    }
}

void Battle::hitFirstTouched(Ammo& ammo) {
    const auto touched = std::ranges::find_if(
        monsters_, [&](const Monster* monster) { return monster->IsContains(ammo.position()); });
    // The order matters: coled spends the ammo, so it may be asked only once a monster is touched.
    if (touched == monsters_.end() || !ammo.coled()) return;

    Monster& monster = **touched;
    monster.TakeDamage(ammo.GetDamage());
    if (ammo.GetExtraType() == HitEffect::Fire) {
        ShowAnimation(kFire, monster.position());
    } else if (ammo.GetExtraType() == HitEffect::Ice) {
        ShowAnimation(kIce, monster.position());
        monster.SetFrozen(kFreezeTime);
    }
}

void Battle::cleanUp(float seconds) {
    removeInactive(ammos_);
    // Has to come before the removal below, which drops the monsters that settle needs to read.
    for (const Monster* monster : monsters_) {
        if (!monster->GetActive()) settle(*monster);
    }
    removeInactive(monsters_);
    removeInactive(towers_);
    for (Entity* effect : effects_) effect->updateLife(seconds);
    removeInactive(effects_);
}

void Battle::settle(const Monster& monster) {
    if (monster.IsDestination()) {
        hud_.AddHp(-1);
    } else {
        // The count before this kill sets the reward: the first kill passes 0 and pays 10, the
        // eleventh passes 10 and pays 9.
        hud_.AddMoney(killReward(killCount_++));
    }
    ShowAnimation(kBoom, monster.position());
    // Balances the increment in CreateMonster, for kills and arrivals alike.
    --DataManager::num_monster;
}

void Battle::ShowAnimation(const Flipbook& animation, engine::Vec2 position) {
    const std::string firstFrame = animation.frameFile(0);
    engine::log("path of sprite is: %s;name of animation is: %s", firstFrame.c_str(),
                animation.prefix.c_str());

    Entity* effect = Entity::create({0, 0});
    effect->setPosition(position);
    effect->BindSprite(firstFrame);
    effect->BindAnimation(animation);
    // Played once, the animation takes the sprite away, and the timed life set next lets cleanUp
    // remove the empty entity.
    effect->SetAnimationPlay(true, true);
    effect->Destroy(kEffectLife);
    layer_.addChild(effect, depth::kEffect);
    effects_.emplace_back(effect);
}

}  // namespace tdef
