#include "engine/render/AnimationCache.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"
#include "services/settings/GameConfig.h"
#include "soak/SoakTest.h"

namespace soak {
namespace {

constexpr int kChanges = 200;
constexpr int kMostEventsInScene = 120;

class SceneChanges : public SoakTest {
protected:
    struct Census {
        std::size_t objects;
        std::size_t textures;
        std::size_t textureBytes;
    };

    /// Named animations and fonts are kept for good once used, so they are left out of the count.
    Census countAtTheMenu() {
        // What the menu loads depends on the mode last chosen.
        vortle::GameConfig::setCurrentGameMode(vortle::GAME_MODE_PUZZLE);
        openThroughLoading(vortle::TARGET_SCENE_MENU);
        engine::AnimationCache::instance().clear();
        engine::BitmapFont::clearCache();
        openThroughLoading(vortle::TARGET_SCENE_MENU);
        wait(2);
        return {engine::Object::liveCount(), engine::Texture::count(), engine::Texture::totalBytes()};
    }

    void tour(int changes) {
        const auto all = scenes();
        for (int change = 0; change < changes; ++change) {
            chooseLevels();
            open(all[change % all.size()]);
            for (int events = below(kMostEventsInScene); events > 0; --events) monkey().playPastButtons();
        }
    }
};

TEST_F(SceneChanges, LeaveNoObjectOrTextureBehind) {
    beginRound("menu");
    const Census before = countAtTheMenu();
    tour(kChanges);
    const Census after = countAtTheMenu();
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_EQ(after.textureBytes, before.textureBytes);
}

}  // namespace
}  // namespace soak
