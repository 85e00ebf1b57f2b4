#include "core/birds/BirdAnimationFactory.h"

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

Animation* build(const std::string& stem, BirdKind::Clip clip) {
    return AnimationFactory::create((stem + "_%03d.png").c_str(), 1, clip.frames, clip.delay, true);
}

Animation* cached(const std::string& name, const char* motion) {
    return BirdConfig::indexOf(name) ? engine::AnimationCache::instance().find(name + motion) : nullptr;
}

}  // namespace

void BirdAnimationFactory::initAllBirdAnimationCache() {
    auto& cache = engine::AnimationCache::instance();
    for (const BirdKind& kind : BirdConfig::kKinds) {
        const std::string name = kind.name;
        Animation* flight = build(name + kFlight, kind.flight);
        cache.add(name + kFlight, flight);
        cache.add(name + kGlide, kind.glide ? build(name + kGlide, *kind.glide) : flight);
        cache.add(name + kCaught, build(name + kCaught, kCaughtClip));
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
