// The pause stops the whole game and an open tower menu slows it, both through the scheduler's time scale.
#pragma once

#include "engine/scene/Scheduler.h"

namespace tdef {

class GameSpeed {
public:
    bool isPaused() const { return paused_; }

    void setPaused(bool paused) {
        paused_ = paused;
        apply();
    }

    void setMenuOpen(bool open) {
        menuOpen_ = open;
        apply();
    }

    /// The time scale outlives the scene, so whoever leaves the game puts it back.
    static void restore() { engine::Scheduler::instance().setTimeScale(1); }

private:
    static constexpr float kMenuTimeScale = 0.15F;

    void apply() const {
        const float running = menuOpen_ ? kMenuTimeScale : 1;
        engine::Scheduler::instance().setTimeScale(paused_ ? 0 : running);
    }

    bool paused_ = false;
    bool menuOpen_ = false;
};

}  // namespace tdef
