/*
 * Stands in for the host by registering methods under its names, then checks how often the
 * platform layer asks for an advertisement and which version it reports. Registered methods are
 * shared by the whole process, so each test forgets them again.
 */
#include <set>

#include <gmock/gmock.h>

#include "services/host/GamePlatform.h"
#include "services/host/HostMethods.h"
#include "services/host/PlatformUtils.h"

namespace vortle {
namespace {

TEST(GamePlatform, ShowsAnInterstitialEverySecondOrThirdGame) {
    int gamesSinceAd = 0;
    std::set<int> gaps;
    engine::host::registerMethod(hostmethods::kShowSpotAd, [&](auto) {
        // Records the games since the last advertisement and restarts the count; the set keeps
        // each distinct gap once.
        gaps.insert(std::exchange(gamesSinceAd, 0));
        return 0;
    });

    GamePlatform& platform = *GamePlatform::sharedInstance();
    platform.init();
    for (int game = 0; game < 100; ++game) {
        ++gamesSinceAd;
        platform.addPlayTimes(GAME_MODE_PUZZLE);
        platform.showSpotAD();
    }
    engine::host::forgetMethods();
    EXPECT_THAT(gaps, testing::ElementsAre(2, 3));
}

TEST(PlatformUtils, AHostWithoutAVersionGivesMinusOne) {
    engine::host::registerMethod(hostmethods::kGetPlatformVersion, [](auto) { return 12; });
    PlatformUtils::init();
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), 12);

    engine::host::forgetMethods();
    PlatformUtils::init();
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), -1);
}

}  // namespace
}  // namespace vortle
