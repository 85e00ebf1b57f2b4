// Looks at the game after every step, and throws a drive::Failure at the first thing that must never be: a
// chain out of order or off its track, a resource gone missing, or a wait that is too long to be meant.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/balls/Ball.h"
#include "modes/screens/game/GameScene.h"

namespace soak {

/// The level on the screen; null on any other screen.
vortle::GameScene* runningLevel();

class Watchdog {
public:
    void check();
    /// Lets go of the game, before it is closed. What has been seen is kept.
    void reset();

    /// What the levels have offered so far, such as "tunnel", so that a test can tell how far it has come.
    const std::set<std::string_view>& seen() const { return seen_; }

private:
    struct LooseBall {
        engine::Ref<vortle::Ball> ball;
        long long since;
    };

    void checkLevel(const vortle::GameScene& scene);
    void checkLooseBalls(const vortle::TrackLayer& game);
    void noteSights(const vortle::GameScene& scene);
    /// Fails once `holds` has been true for that long without a break.
    void limit(std::string_view state, bool holds, int seconds);

    long long step_ = 0;
    /// The step at which each state began.
    std::map<std::string_view, long long> since_;
    /// An address only: the scene may be gone.
    const void* scene_ = nullptr;
    /// Held, lest a later ball at the same address be taken for the same one.
    std::vector<LooseBall> loose_;
    long long chainPlaces_ = 0;
    std::set<std::string_view> seen_;
};

}  // namespace soak
