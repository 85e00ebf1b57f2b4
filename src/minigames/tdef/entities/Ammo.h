// A shot. It flies straight until a hit uses it up or its time is over.
#pragma once

#include "minigames/tdef/data/ReaderJson.h"
#include "minigames/tdef/entities/Entity.h"

namespace tdef {

enum class HitEffect : int { None = 0, Ice = 1, Fire = 2 };

class Ammo : public Entity {
public:
    static Ammo* create(engine::Vec2 position);

    /// Of any length.
    void SetDir(engine::Vec2 direction) { dir_ = direction; }
    /// Takes a whole row of the ammo table.
    void SetValuesByInfo(const Row& row);

    void updateAmmo(float seconds);
    /// Notes a collision, which uses up ammo that does not linger. False when it was spent already.
    bool coled();
    /// The damage of one hit. Lingering ammo hurts only now and then, and less each time.
    int GetDamage();

    HitEffect GetExtraType() const { return extraType_; }
    /// Whether it hurts every monster within its range instead of hitting one.
    bool IsWave() const { return wave_; }
    int GetWaveRange() const { return waveRange_; }

private:
    static constexpr float kLongestFlight = 15;

    int damage_ = 10;
    int speed_ = 100;
    engine::Vec2 dir_{1, 0};
    /// Lingering.
    bool delay_ = false;
    HitEffect extraType_ = HitEffect::None;
    float flightTime_ = 0;
    float maxFlightTime_ = kLongestFlight;
    bool wave_ = false;
    int waveRange_ = 0;
};

}  // namespace tdef
