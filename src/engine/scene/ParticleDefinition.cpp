/*
 * Turns a property list into a ParticleDefinition, or into nothing when the list cannot be read or
 * lacks what emission needs. The helpers bound the numbers and pair each value with its variance;
 * read() then checks the result and fills in a missing emission rate.
 */
#include "engine/scene/ParticleDefinition.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/NumberList.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10'000;

float readNumber(const Value& value) {
    constexpr float kLargest = 1e6f;
    // Infinity becomes 1e6 here, which keeps it out of the later arithmetic.
    return std::clamp(value.asFloat(), -kLargest, kLargest);
}

ParticleDefinition::Varied readVaried(const Value& root, const std::string& key) {
    // The key "speed" thus also reads "speedVariance".
    return {readNumber(root[key]), readNumber(root[key + "Variance"])};
}

ParticleDefinition::VariedColor readColor(const Value& root, const std::string& key) {
    const auto values = parseNumbers<4>(root[key].asString());
    const auto variances = parseNumbers<4>(root[key + "Variance"].asString());
    ParticleDefinition::VariedColor color;
    for (std::size_t i = 0; i < color.size(); ++i) color[i] = {values[i], variances[i]};
    return color;
}

}  // namespace

std::optional<ParticleDefinition> ParticleDefinition::read(std::string_view file) {
    const std::optional<Value> list = readPropertyList(file);
    if (!list) return std::nullopt;
    const Value& root = *list;

    // The particle count is capped only from above, so 50,000 becomes 10,000, while zero and
    // negative counts pass through to the check below.
    ParticleDefinition definition{
        .maxParticles = std::min(root["maxParticles"].asInt(), kMostParticles),
        .duration = readNumber(root["duration"]),
        .emissionRate = readNumber(root["emissionRate"]),
        .lifespan = readVaried(root, "lifespan"),
        .angle = readVaried(root, "angle"),
        .speed = readVaried(root, "speed"),
        .radialAcceleration = readVaried(root, "radialAcceleration"),
        .tangentialAcceleration = readVaried(root, "tangentialAcceleration"),
        .startSize = readVaried(root, "startSize"),
        .endSize = readVaried(root, "endSize"),
        .startSpin = readVaried(root, "startSpin"),
        .endSpin = readVaried(root, "endSpin"),
        .startColor = readColor(root, "startColor"),
        .endColor = readColor(root, "endColor"),
        .gravity = parsePoint(root["gravity"].asString()),
        .positionVariance = parsePoint(root["positionVariance"].asString()),
        .additive = root["additive"].asBool(),
        .texture = root["texture"].asString(),
    };
    // Must come before the rate is derived, which divides by the lifespan.
    if (definition.maxParticles <= 0 || definition.lifespan.value <= 0 || definition.texture.empty()) {
        reportMissing(file, "not a particle definition");
        return std::nullopt;
    }
    if (definition.emissionRate <= 0) {
        // This rate replaces particles about as fast as they die once the system is full: 200
        // particles living 4 seconds give 50 a second.
        definition.emissionRate = definition.maxParticles / definition.lifespan.value;
    }
    return definition;
}

}  // namespace engine
