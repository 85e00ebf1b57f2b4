// The particle systems of one level: a trail and a burst for each colour, made once and restarted
// wherever they are needed.
#pragma once

#include <array>

#include "core/balls/BallTypes.h"
#include "engine/scene/ParticleSystem.h"

namespace vortle {

class TrackLayer;

class Effects {
public:
    /// Adds the systems to the layer.
    explicit Effects(TrackLayer& game);

    /// A type that is no colour has the neutral one.
    engine::ParticleSystem& getShootParticle(BubbleTypes type) const {
        return *shootParticles_[slotOf(type)];
    }
    engine::ParticleSystem& getClearParticle(BubbleTypes type) const {
        return *clearParticles_[slotOf(type)];
    }
    engine::ParticleSystem& laserTrail() const { return *laserTrail_; }

    void burst(BubbleTypes type, engine::Vec2 at) const;
    /// A burst of its own, so that many can show at once.
    void burstForRestBonus(engine::Vec2 at) const;

    /// Adds one more system that waits to be restarted.
    engine::ParticleSystem* addIdle(std::string_view file) const;

private:
    using ByColour = std::array<engine::ParticleSystem*, BUBBLE_TYPE_G + 1>;

    static int slotOf(BubbleTypes type) { return isColour(type) ? type : 0; }
    ByColour addFamily(const char* neutralFile, const char* colourPrefix) const;

    TrackLayer& game_;
    engine::Node* effectNode_;
    ByColour shootParticles_;
    engine::ParticleSystem* laserTrail_;
    ByColour clearParticles_;
};

}  // namespace vortle
