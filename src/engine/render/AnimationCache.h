// Animations shared by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Animation.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache& instance();

    /// Replaces an earlier animation of that name.
    void add(std::string name, Animation* animation);
    /// Null when there is none.
    Animation* find(std::string_view name) const;
    void clear() { animations_.clear(); }

private:
    std::map<std::string, Ref<Animation>, std::less<>> animations_;
};

}  // namespace engine
