/*
 * Simulates particles on the node's own per-frame timer and draws each as a textured square. Every
 * update moves the live particles, drops the dead and then emits new ones; once emission has
 * stopped and none are left, the timer ends until restart() schedules it again. Random values come
 * from one generator that all systems share, so the order in which systems update affects what
 * each one draws from it.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <random>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateTimer = "particles";

std::minstd_rand generator;

float pick(ParticleDefinition::Varied varied) {
    // A fixed value uses up no random number.
    if (varied.variance == 0) return varied.value;
    const float unit = static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max());
    // Maps unit from 0..1 to -1..1: for 10 with variance 2, a unit of 0.25 gives 10 + 2 * -0.5 =
    // 9.
    return varied.value + varied.variance * (2 * unit - 1);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleDefinition definition) : definition_(std::move(definition)) {
    if (!definition_.texture.empty()) texture_ = TextureCache::instance().load(definition_.texture);
    restart();
}

ParticleSystem* ParticleSystem::create(std::string_view file) {
    // The default definition stands in for an unreadable file: its maximum of 0 leaves no room for
    // particles, and its duration of 0 stops emission at the first update.
    return make<ParticleSystem>(ParticleDefinition::read(file).value_or(ParticleDefinition()));
}

void ParticleSystem::reseed() {
    // Returns to the default seed, so the same sequence follows each call.
    generator.seed();
}

void ParticleSystem::restart() {
    particles_.clear();
    emittingTime_ = 0;
    owed_ = 0;
    emitting_ = true;
    scheduleEveryFrame(kUpdateTimer, [this](float seconds) { update(seconds); });
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) {
        Vec2 acceleration = definition_.gravity;
        if (particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) {
            // The offset is measured from the birthplace, so radial pull ignores any later
            // movement of the node.
            const Vec2 outward = particle.offset.normalized();
            acceleration += outward * particle.radialAcceleration;
            acceleration += Vec2(-outward.y, outward.x) * particle.tangentialAcceleration;
        }
        // Velocity changes before the offset does: from rest, an acceleration of -100 over 0.1
        // seconds gives a velocity of -10 and a move of -1.
        particle.velocity += acceleration * seconds;
        particle.offset += particle.velocity * seconds;
        particle.age += seconds;
    }
    // The dead go before emit() runs, so their room can be filled in the same step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (emitting_) emit(seconds);
    if (emitting_ || !particles_.empty()) return;
    unschedule(kUpdateTimer);
    if (removeWhenDone_) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    const auto room = static_cast<float>(definition_.maxParticles - particleCount());
    // The fraction carries over: at 50 a second and 60 steps a second, 0.83 is owed after one step
    // and 1.67 after two, so one is born and 0.67 stays. Capping at the room left stops a full
    // system from saving up a burst.
    owed_ = std::min(owed_ + definition_.emissionRate * seconds, room);
    for (; owed_ >= 1; --owed_) particles_.push_back(newParticle());

    emittingTime_ += seconds;
    // A negative duration never ends emission by itself.
    if (definition_.duration >= 0 && emittingTime_ >= definition_.duration) stop();
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    // A variance larger than the lifespan could give zero or less, and draw() divides by the
    // lifespan.
    constexpr float kShortestLife = 0.001f;
    const Vec2 spread = definition_.positionVariance;
    const Vec2 heading = Vec2::fromAngle(toRadians(pick(definition_.angle)));
    Particle particle{
        .birthplace = position(),
        .offset = {pick({0, spread.x}), pick({0, spread.y})},
        .velocity = heading * pick(definition_.speed),
        .age = 0,
        .lifespan = std::max(pick(definition_.lifespan), kShortestLife),
        .radialAcceleration = pick(definition_.radialAcceleration),
        .tangentialAcceleration = pick(definition_.tangentialAcceleration),
        .size = {pick(definition_.startSize), pick(definition_.endSize)},
        .spin = {pick(definition_.startSpin), pick(definition_.endSpin)},
    };
    for (std::size_t i = 0; i < particle.color.size(); ++i) {
        // Kept within 0 to 1 so that draw() can scale by 255 and still fit a byte.
        particle.color[i] = {std::clamp(pick(definition_.startColor[i]), 0.f, 1.f),
                             std::clamp(pick(definition_.endColor[i]), 0.f, 1.f)};
    }
    return particle;
}

void ParticleSystem::draw(DrawList& list, const Transform& toScreen) {
    if (!texture_) return;
    const BlendMode blend = definition_.additive ? BlendMode::Additive : BlendMode::Normal;
    for (const Particle& particle : particles_) {
        // Stays below 1, because update() has removed every particle that reached its lifespan.
        const float progress = particle.age / particle.lifespan;
        const auto now = [progress](Ramp ramp) { return ramp.from + (ramp.to - ramp.from) * progress; };
        const auto channel = [&](int i) { return static_cast<std::uint8_t>(now(particle.color[i]) * 255); };

        const Vec2 right =
            Vec2::fromAngle(-toRadians(now(particle.spin))) * std::max(now(particle.size), 0.f);
        // Subtracting the current position cancels the node's movement: born at x = 100 with the
        // node now at 130, a particle starts from -30 and still shows at 100 if the node is
        // neither turned nor scaled.
        const Transform placement{
            right, {-right.y, right.x}, particle.birthplace - position() + particle.offset};
        list.add(texture_, {{}, texture_->size()}, Rect::around({}, {1, 1}), toScreen * placement,
                 {channel(0), channel(1), channel(2), channel(3)}, blend);
    }
}

}  // namespace engine
