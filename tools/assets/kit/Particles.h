// The definition of a particle effect, in the game's terms: y up, degrees anticlockwise, seconds.
#pragma once

#include <string>

#include "assets/kit/Color.h"
#include "assets/kit/Geometry.h"

namespace assets {

/// Each particle draws its own value from within `variance` of `value`.
struct Varied {
    double value = 0;
    double variance = 0;
};

struct Particles {
    static constexpr double kEndless = -1;

    std::string texture;  ///< A picture's path from the resource root.
    bool additive = false;
    int maxParticles = 30;
    double duration = kEndless;
    double emissionRate = 0;  ///< Per second; 0 keeps `maxParticles` alive.
    Varied lifespan{1};
    Point positionVariance;
    Varied angle{90, 180};
    Varied speed;
    Point gravity;
    Varied radialAcceleration;
    Varied tangentialAcceleration;
    Varied startSize{16};
    Varied endSize{16};
    Varied startSpin;
    Varied endSpin;
    Color startColor = kWhite;
    Color startColorVariance;
    Color endColor{kWhite, 0};
    Color endColorVariance;
};

/// `name` is the property list's path from the resource root.
void saveParticles(const std::string& name, const Particles& particles);

}  // namespace assets
