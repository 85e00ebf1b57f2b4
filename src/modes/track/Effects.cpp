/*
 * Builds a level's particle systems up front and replays them on demand. The constructor fills two
 * arrays, with the neutral system in slot 0 and the colours at their own numbers, and these
 * systems wait stopped in the layer. A burst moves the one for its type and restarts it, while a
 * rest bonus gets a fresh system under a separate node.
 */
#include "modes/track/Effects.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "modes/track/TrackLayer.h"

namespace vortle {

using engine::ParticleSystem;

namespace {

constexpr int kEffectNodeZ = 25;

}  // namespace

Effects::Effects(TrackLayer& game) : game_(game), effectNode_(engine::Node::create()) {
    game.addChild(effectNode_, kEffectNodeZ);
    shootParticles_ = addFamily("effects/track_two.plist", "effects/track");
    shootParticles_[0]->setTexture(engine::TextureCache::instance().load("effects/spark.png"));
    laserTrail_ = addIdle("effects/laser_track.plist");
    clearParticles_ = addFamily(game.rules().board.neutralBurst, "effects/exploding_ring");
}

Effects::ByColour Effects::addFamily(const char* neutralFile, const char* colourPrefix) const {
    ByColour family{addIdle(neutralFile)};
    for (int colour = BUBBLE_TYPE_A; colour <= BUBBLE_TYPE_G; ++colour) {
        // The prefix "effects/track" and the letter b give "effects/track_b.plist".
        family[colour] = addIdle(
            engine::format("%s_%c.plist", colourPrefix, colourLetter(static_cast<BubbleTypes>(colour))));
    }
    return family;
}

ParticleSystem* Effects::addIdle(std::string_view file) const {
    ParticleSystem* system = ParticleSystem::create(file);
    system->stop();
    game_.addChild(system, game_.rules().depths.particles);
    return system;
}

// A type has one system, so a second burst of that type restarts it at the new place instead of
// adding to the first.
void Effects::burst(BubbleTypes type, engine::Vec2 at) const {
    ParticleSystem& system = getClearParticle(type);
    system.setPosition(at);
    system.restart();
}

void Effects::burstForRestBonus(engine::Vec2 at) const {
    ParticleSystem* system = ParticleSystem::create("effects/run_exit.plist");
    system->setPosition(at);
    // Without this, finished bursts would pile up under the effect node.
    system->setRemoveWhenDone(true);
    effectNode_->addChild(system);
}

}  // namespace vortle
