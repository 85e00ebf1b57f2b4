/*
 * Writes a particle effect as a property list. Small helpers translate the compound values into
 * entries of one dictionary, which reaches the disk only with the final save. The keys are spelled
 * out as strings, so renaming a field does not change the file.
 */
#include "assets/kit/Particles.h"

#include "assets/kit/PropertyList.h"

namespace assets {

void saveParticles(const std::string& name, const Particles& particles) {
    PropertyList list = PropertyList::dict();
    // Makes two entries of one value: `speed` becomes "speed" and "speedVariance".
    const auto setVaried = [&](const std::string& key, Varied varied) {
        list.set(key, varied.value).set(key + "Variance", varied.variance);
    };
    const auto setPoint = [&](const char* key, Point point) {
        list.set(key, PropertyList::tuple({point.x, point.y}));
    };
    // The components go out in the order red, green, blue, alpha, without scaling.
    const auto setColor = [&](const char* key, Color color) {
        list.set(key, PropertyList::tuple({color.red, color.green, color.blue, color.alpha}));
    };

    list.set("texture", particles.texture).set("additive", particles.additive);
    list.set("maxParticles", particles.maxParticles).set("duration", particles.duration);
    // The key is left out for 0, which stands for keeping `maxParticles` alive rather than for
    // emitting nothing.
    if (particles.emissionRate > 0) list.set("emissionRate", particles.emissionRate);
    setVaried("lifespan", particles.lifespan);
    setPoint("positionVariance", particles.positionVariance);
    setVaried("angle", particles.angle);
    setVaried("speed", particles.speed);
    setPoint("gravity", particles.gravity);
    setVaried("radialAcceleration", particles.radialAcceleration);
    setVaried("tangentialAcceleration", particles.tangentialAcceleration);
    setVaried("startSize", particles.startSize);
    setVaried("endSize", particles.endSize);
    setVaried("startSpin", particles.startSpin);
    setVaried("endSpin", particles.endSpin);
    setColor("startColor", particles.startColor);
    setColor("startColorVariance", particles.startColorVariance);
    setColor("endColor", particles.endColor);
    setColor("endColorVariance", particles.endColorVariance);
    list.save(name);
}

}  // namespace assets
