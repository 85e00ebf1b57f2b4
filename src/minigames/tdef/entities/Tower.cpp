/*
 * Times a tower's shots and builds each one from the two ammo rows that the tower keeps. Those
 * rows have to be bound before the first shot is due. A new shot goes both into the scene and into
 * the caller's list, which moves it from then on.
 */
#include "minigames/tdef/entities/Tower.h"

#include "minigames/tdef/TdefAudioManager.h"
#include "minigames/tdef/data/Fields.h"
#include "minigames/tdef/data/Tables.h"

namespace tdef {
namespace {

// Indexed by the tower's type; a type outside the table fires without a sound.
constexpr std::string_view kShotSounds[] = {
    sounds::kZap,    sounds::kColdZap, sounds::kZap,     //
    sounds::kCannon, sounds::kCannon,  sounds::kCannon,  //
    sounds::kWave,   sounds::kWave,    sounds::kWave,
};

}  // namespace

void Tower::SetValuesByInfo(const Row& row) {
    using namespace fields::tower;
    interval_ = row[kInterval].asFloat() / fields::kMillisecondsPerSecond;
    cost_ = row[kCost].asInt();
    ammoOffset_ = {row[kLaunchX].asInt(), row[kLaunchY].asInt()};
}

void Tower::BindAmmoByInfo(Row values, Row file) {
    ammoValues_ = std::move(values);
    ammoFile_ = std::move(file);
}

void Tower::fire(float seconds, engine::Vec2 direction, std::vector<engine::Ref<Ammo>>& ammos,
                 engine::Node& layer, int z) {
    // Time counts only while this is called, so a tower without a target does not count toward its
    // next shot. A new tower waits a full interval before its first one.
    fireElapsed_ += seconds;
    if (fireElapsed_ <= interval_) return;
    fireElapsed_ = 0;

    if (type_ >= 0 && type_ < std::ssize(kShotSounds)) TdefAudioManager::PlayEffect(kShotSounds[type_]);
    Ammo* ammo = makeAmmo();
    ammo->SetDir(direction);
    layer.addChild(ammo, z);
    ammos.emplace_back(ammo);
}

Ammo* Tower::makeAmmo() const {
    const Flipbook animation = ammoAnimation(ammoFile_);
    Ammo* ammo = Ammo::create(muzzle());
    ammo->BindSprite(ammoFile_[fields::ammo_file::kSprite].asString());
    ammo->SetSpriteSize(animation.size);
    // Ammo without frames keeps the still sprite bound above.
    if (animation.frames > 0) ammo->loop(animation);
    ammo->SetValuesByInfo(ammoValues_);
    return ammo;
}

}  // namespace tdef
