// Each bird kind's three animations: flight (FeiXiang), glide (HuaXiang) and being caught (BeiBu).
#pragma once

#include <string>

#include "engine/render/Animation.h"

namespace vortle {

// Gives out bird animations by two routes: a lookup by kind name in the engine's animation cache,
// or a fresh build on each call. The cache route depends on initAllBirdAnimationCache having run,
// and that in turn needs the sprite sheets loaded. The functions without parameters each tie one
// kind's name to one of the three private builders, so they can only pass names that
// BirdConfig::kKinds holds.
class BirdAnimationFactory {
    using Animation = engine::Animation;

public:
    /// Builds them all from the loaded sheets, into the engine's animation cache.
    static void initAllBirdAnimationCache();

    // From the cache; null for a name that is no kind's.
    static Animation* getAnimationFeiXiangByName(const std::string& name);
    static Animation* getAnimationHuaXiangByName(const std::string& name);
    static Animation* getAnimationBeiBuByName(const std::string& name);

    /// The same as `AnimationFactory::create`.
    static Animation* create(const char* pattern, int from, int to, float delay, bool restore);

    // Built anew, past the cache.
    static Animation* createBirdAFeiXiangAni() { return createFlight("bird_a"); }
    // In BirdConfig::kKinds the flight clips of bird_b to bird_i have nine frames and bird_a's has
    // three, so a round of bird_b's takes 9 * 0.17 = 1.53 s and one of bird_a's 3 * 0.16 = 0.48 s.
    static Animation* createBirdBFeiXiangAni() { return createFlight("bird_b"); }
    static Animation* createBirdCFeiXiangAni() { return createFlight("bird_c"); }
    static Animation* createBirdDFeiXiangAni() { return createFlight("bird_d"); }
    static Animation* createBirdEFeiXiangAni() { return createFlight("bird_e"); }
    static Animation* createBirdFFeiXiangAni() { return createFlight("bird_f"); }
    static Animation* createBirdGFeiXiangAni() { return createFlight("bird_g"); }
    static Animation* createBirdHFeiXiangAni() { return createFlight("bird_h"); }
    static Animation* createBirdIFeiXiangAni() { return createFlight("bird_i"); }

    // BirdConfig::kKinds holds no glide clip for bird_a, the only kind without one.
    static Animation* createBirdAHuaXiangAni() { return createGlide("bird_a"); }
    static Animation* createBirdBHuaXiangAni() { return createGlide("bird_b"); }
    static Animation* createBirdCHuaXiangAni() { return createGlide("bird_c"); }
    static Animation* createBirdDHuaXiangAni() { return createGlide("bird_d"); }
    static Animation* createBirdEHuaXiangAni() { return createGlide("bird_e"); }
    static Animation* createBirdFHuaXiangAni() { return createGlide("bird_f"); }
    static Animation* createBirdGHuaXiangAni() { return createGlide("bird_g"); }
    // The table gives bird_h two glide frames of 0.40 s, 0.8 s a round, where the other gliding
    // kinds have three shorter ones.
    static Animation* createBirdHHuaXiangAni() { return createGlide("bird_h"); }
    static Animation* createBirdIHuaXiangAni() { return createGlide("bird_i"); }

    // BirdKind describes a flight and a glide but no clip for being caught, so that table is not
    // the place to change these animations.
    static Animation* createBirdABeiBuAni() { return createCaught("bird_a"); }
    static Animation* createBirdBBeiBuAni() { return createCaught("bird_b"); }
    static Animation* createBirdCBeiBuAni() { return createCaught("bird_c"); }
    static Animation* createBirdDBeiBuAni() { return createCaught("bird_d"); }
    static Animation* createBirdEBeiBuAni() { return createCaught("bird_e"); }
    static Animation* createBirdFBeiBuAni() { return createCaught("bird_f"); }
    static Animation* createBirdGBeiBuAni() { return createCaught("bird_g"); }
    static Animation* createBirdHBeiBuAni() { return createCaught("bird_h"); }
    static Animation* createBirdIBeiBuAni() { return createCaught("bird_i"); }

private:
    // The name has to be a kind's.
    static Animation* createFlight(const std::string& name);
    static Animation* createGlide(const std::string& name);
    static Animation* createCaught(const std::string& name);
};

}  // namespace vortle
