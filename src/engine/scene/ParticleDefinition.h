// What a particle system emits, as read from a property list whose keys are these field names; the
// spread of a varied value is under its name followed by "Variance".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

struct ParticleDefinition {
    /// Drawn evenly from value - variance to value + variance.
    struct Varied {
        float value = 0;
        float variance = 0;
    };
    /// Red, green, blue and alpha, from 0 to 1.
    using VariedColor = std::array<Varied, 4>;

    int maxParticles = 0;
    float duration = 0;      ///< Seconds of emitting; negative: until stopped.
    float emissionRate = 0;  ///< Particles a second.
    Varied lifespan;
    Varied angle;  ///< Degrees, anticlockwise from the x axis.
    Varied speed;
    Varied radialAcceleration;
    Varied tangentialAcceleration;
    Varied startSize;
    Varied endSize;
    Varied startSpin;
    Varied endSpin;
    VariedColor startColor;
    VariedColor endColor;
    Vec2 gravity;
    Vec2 positionVariance;
    bool additive = false;
    std::string texture;

    /// Reports a file that is missing or malformed.
    [[nodiscard]] static std::optional<ParticleDefinition> read(std::string_view file);
};

}  // namespace engine
