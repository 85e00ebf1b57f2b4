/*
 * Keeps animations in one program-wide map, made at first use, whose transparent comparison lets
 * find() search by string_view without building a string.
 */
#include "engine/render/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::add(std::string name, Animation* animation) {
    animations_[std::move(name)] = animation;
}

Animation* AnimationCache::find(std::string_view name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

}  // namespace engine
