/*
 * Builds the flight, glide and caught animations of the bird kinds and keeps them in the engine's
 * animation cache. initAllBirdAnimationCache has to run before birds are made, because the getters
 * look in the cache and build nothing themselves. The same kind name and motion word form both the
 * frame names and the cache key, so the storing and finding sides must use the same constants.
 */
#include "core/birds/BirdAnimationFactory.h"

#include <algorithm>

#include "core/birds/BirdConfig.h"
#include "core/sprites/AnimationFactory.h"
#include "engine/render/AnimationCache.h"

namespace vortle {

namespace {

using engine::Animation;

// After the kind's name, these begin the names of an animation's frames and end its name in the cache.
constexpr const char* kFlight = "_feixiang";
constexpr const char* kGlide = "_huaxiang";
constexpr const char* kCaught = "_beibu";

constexpr BirdKind::Clip kCaughtClip{4, 0.13F};

const BirdKind& kindOf(const std::string& name) {
    // The name must be one from kKinds, as the match is dereferenced directly.
    return *std::ranges::find_if(BirdConfig::kKinds, [&](const BirdKind& kind) { return name == kind.name; });
}

Animation* build(const std::string& stem, BirdKind::Clip clip) {
    // Frame numbers start at 1 and are padded to three digits, as in "_beibu_001.png".
    return BirdAnimationFactory::create((stem + "_%03d.png").c_str(), 1, clip.frames, clip.delay, true);
}

Animation* cached(const std::string& name, const char* motion) {
    // An unknown kind gives null without a search of the cache.
    return BirdConfig::indexOf(name) ? engine::AnimationCache::instance().find(name + motion) : nullptr;
}

}  // namespace

Animation* BirdAnimationFactory::create(const char* pattern, int from, int to, float delay, bool restore) {
    return AnimationFactory::create(pattern, from, to, delay, restore);
}

Animation* BirdAnimationFactory::createFlight(const std::string& name) {
    return build(name + kFlight, kindOf(name).flight);
}

Animation* BirdAnimationFactory::createGlide(const std::string& name) {
    const auto& glide = kindOf(name).glide;
    return glide ? build(name + kGlide, *glide) : createFlight(name);
}

Animation* BirdAnimationFactory::createCaught(const std::string& name) {
    return build(name + kCaught, kCaughtClip);
}

void BirdAnimationFactory::initAllBirdAnimationCache() {
    auto& cache = engine::AnimationCache::instance();
    for (const BirdKind& kind : BirdConfig::kKinds) {
        const std::string name = kind.name;
        cache.add(name + kFlight, createFlight(name));
        cache.add(name + kGlide, createGlide(name));
        cache.add(name + kCaught, createCaught(name));
    }
}

Animation* BirdAnimationFactory::getAnimationFeiXiangByName(const std::string& name) {
    return cached(name, kFlight);
}

Animation* BirdAnimationFactory::getAnimationHuaXiangByName(const std::string& name) {
    return cached(name, kGlide);
}

Animation* BirdAnimationFactory::getAnimationBeiBuByName(const std::string& name) {
    return cached(name, kCaught);
}

}  // namespace vortle
