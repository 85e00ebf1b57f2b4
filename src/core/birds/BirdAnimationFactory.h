// Each bird kind's three animations: flight (FeiXiang), glide (HuaXiang) and being caught (BeiBu).
#pragma once

#include <string>

#include "engine/render/Animation.h"

namespace vortle {

class BirdAnimationFactory {
public:
    /// Builds them all from the loaded sheets, into the engine's animation cache.
    static void initAllBirdAnimationCache();

    // From the cache; null for a name that is no kind's.
    static engine::Animation* getAnimationFeiXiangByName(const std::string& name);
    static engine::Animation* getAnimationHuaXiangByName(const std::string& name);
    static engine::Animation* getAnimationBeiBuByName(const std::string& name);
};

}  // namespace vortle
