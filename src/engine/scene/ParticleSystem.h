// A node that emits particles. They stay where they were born when the node moves, so a moving system
// leaves a trail. Particles have their own random numbers and never disturb the game's.
#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleDefinition.h"

namespace engine {

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleDefinition definition);
    /// Emitting from the start. Never null: with a missing file it emits nothing.
    static ParticleSystem* create(std::string_view file);
    /// Starts the particles' random numbers afresh.
    static void reseed();

    /// Drops the live particles and emits anew.
    void restart();
    /// Emits no more; the live particles live out their time.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Leaves its parent once it has stopped and its last particle has died.
    void setRemoveWhenDone(bool remove) { removeWhenDone_ = remove; }

    Texture* texture() const { return texture_; }
    void setTexture(Texture* texture) { texture_ = texture; }

protected:
    void draw(DrawList& list, const Transform& toScreen) override;

private:
    /// A value that goes evenly from one end to the other over a particle's life.
    struct Ramp {
        float from;
        float to;
    };
    struct Particle {
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float age;
        float lifespan;
        float radialAcceleration;
        float tangentialAcceleration;
        Ramp size;
        Ramp spin;
        std::array<Ramp, 4> color;
    };

    void update(float seconds);
    void emit(float seconds);
    Particle newParticle() const;

    ParticleDefinition definition_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    float emittingTime_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool removeWhenDone_ = false;
};

}  // namespace engine
