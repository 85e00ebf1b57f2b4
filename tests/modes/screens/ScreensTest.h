// The fixture for playing the modes' screens on small levels: one track of one colour, above the
// shooter. A single hit clears the whole chain, and a chain that is left alone reaches the exit.
#pragma once

#include "core/records/AchivementManager.h"
#include "modes/screens/game/GameScene.h"
#include "services/settings/GameConfig.h"
#include "support/game/GameTest.h"

namespace vortle {

class ScreensTest : public support::GameTest {
protected:
    using Status = GameScene::Status;

    static constexpr int kNormalTime = 100;
    /// On the chain, once it has rolled in.
    static constexpr engine::Vec2 kAtTheChain{200, 900};

    ScreensTest();

    /// `members` go at the end of the level's JSON object, and so replace the usual ones.
    void addLevel(const std::string& mode, int id, const std::string& members = {});
    /// A start that knows only what is in the store.
    void start(const std::string& scene);

    GameScene& game();
    static AchivementManager& records() { return *AchivementManager::sharedAchivementManager(); }
    static int saved(std::string_view key) { return store().getInt(key, -99); }
    int headOfChain();

    void waitForRollIn();
    /// Fires at the chain until the level is cleared.
    void win();
    /// Waits until the picture is to be seen, and its panel has come to rest.
    void waitForPanel(std::string_view picture);
    void pause();
    /// Waits until another scene has taken over and takes input.
    void waitForNew(std::string_view scene);

    void swipeLeft();
    void swipeRight();
};

}  // namespace vortle
