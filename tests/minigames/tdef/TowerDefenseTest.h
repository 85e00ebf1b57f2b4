// The fixture for playing the tower defense by touches.
#pragma once

#include "engine/scene/Scheduler.h"
#include "minigames/tdef/TdefSceneGame.h"
#include "minigames/tdef/data/DataManager.h"
#include "support/game/GameTest.h"

namespace tdef {

class TowerDefenseTest : public support::GameTest {
protected:
    using State = TdefSceneGame::State;

    void startLevel(int level, std::uint64_t seed = 0) {
        DataManager::level_current = level;
        DataManager::num_kill = DataManager::num_win = 0;
        start("tower-defense", seed);
        driver().finishSceneChange();
    }

    TdefSceneGame& game() { return *findNode<TdefSceneGame>(); }
    TowerBase& base(int index) { return *game().board().towerBases().at(index); }
    static float timeScale() { return engine::Scheduler::instance().timeScale(); }

    /// Opens the base's menu and presses a button on it.
    void choose(int baseIndex, std::string_view button) {
        tap(base(baseIndex).position());
        press(button);
    }

    void build(int baseIndex, int type) { choose(baseIndex, engine::format("icon_tower%d.png", type)); }

    State playOut(double seconds = 300) {
        EXPECT_TRUE(waitUntil([this] { return game().state() != State::Playing; }, seconds));
        return game().state();
    }

    /// Makes these rows the whole of the first level's wave file.
    void setWaves(const std::string& rows) { sandbox_.addResource("Info/level0.json", "{" + rows + "}"); }
};

}  // namespace tdef
