/*
 * Moves a shot, ends it by time or by a hit, and works out what a hit takes. A spent shot only
 * turns inactive; whoever holds it removes it.
 */
#include "minigames/tdef/entities/Ammo.h"

#include "engine/base/Random.h"
#include "minigames/tdef/data/Fields.h"

namespace tdef {
namespace {

constexpr float kLingeringHitChance = 1.0F / 60;

}  // namespace

Ammo* Ammo::create(engine::Vec2 position) {
    auto* ammo = engine::make<Ammo>();
    ammo->setPosition(position);
    return ammo;
}

void Ammo::SetValuesByInfo(const Row& row) {
    using namespace fields::ammo;
    delay_ = row[kLingering].asBool();
    damage_ = row[kDamage].asInt();
    speed_ = row[kSpeed].asInt();
    extraType_ = static_cast<HitEffect>(row[kHitEffect].asInt());
    maxFlightTime_ = row[kFlightTime].asFloat();
    wave_ = row[kArea].asBool();
    waveRange_ = row[kRadius].asInt();
}

void Ammo::updateAmmo(float seconds) {
    move(dir_.normalized() * speed_, seconds);
    flightTime_ += seconds;
    // A row can shorten the flight but not stretch it past kLongestFlight, so a shot that meets
    // nothing still ends.
    if (flightTime_ > std::min(maxFlightTime_, kLongestFlight)) SetActive(false);
}

bool Ammo::coled() {
    if (!GetActive()) return false;
    // Lingering ammo stays active and can collide again in the next frame.
    SetActive(delay_);
    return true;
}

int Ammo::GetDamage() {
    if (!delay_) return damage_;
    // Asked once a frame at 60 frames a second, this averages one hurting hit a second.
    if (engine::random::unit() >= kLingeringHitChance) return 0;
    // Lowered before it is dealt: from 10 the hurting hits take 9, 8 and so on, and stay at 1.
    damage_ = std::max(damage_ - 1, 1);
    return damage_;
}

}  // namespace tdef
