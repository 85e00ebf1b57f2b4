/*
 * Checks what the settings classes return on a fresh installation, what they write to the store,
 * and how they merge new results with old ones. Maxima only rise, each mode keeps its own
 * progress, and the counts and playing time of single games are added to lifetime totals. Every
 * test builds its own sandbox and log capture through the fixture.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/io/Store.h"
#include "services/settings/Config.h"
#include "services/settings/GameConfig.h"
#include "services/settings/StatisticsData.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

namespace vortle {
namespace {

using engine::Store;

class SettingsTest : public testing::Test {
protected:
    support::Sandbox sandbox_;
    support::LogCapture log_;
};

TEST_F(SettingsTest, AFreshInstallHasItsDefaults) {
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_TRUE(Config::isSoundOn());
    EXPECT_EQ(Config::getCurrentLevel(), 1);
    EXPECT_EQ(GameConfig::getGameMode(), GAME_MODE_PUZZLE);
    EXPECT_EQ(GameConfig::getPlayLive(), 2);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 1);
    EXPECT_EQ(GameConfig::getPlatformVersion(), -1);
    EXPECT_EQ(GameConfig::getArcadeSession(), "");
}

TEST_F(SettingsTest, EverySetterIsOnDiskUnderItsKeyAtOnce) {
    // Levels are numbered across seasons of 100, but stored per season: 205 is level 5 of season
    // 3, while 200 is still level 100 of season 2 and not level 0 of the next. The bar loses its
    // fraction, so 99.9 is stored as 99.
    const struct {
        void (*write)();
        const char* key;
        engine::Value value;
    } cases[] = {
        {[] { Config::toggleSound(); }, "sound_switch", false},
        {[] { Config::setCurrentLevel(7); }, "current_level_id", 7},
        {[] { GameConfig::setGameMode(GAME_MODE_CHALLENGE); }, "game_mode", 4},
        {[] { GameConfig::setPuzzleSeasonMaxLevel(205); }, "max_puzzle_level_3", 5},
        {[] { GameConfig::setFantasySeasonMaxLevel(200); }, "max_fantasy_level_2", 100},
        {[] { GameConfig::setClassicalMaxSeason(3); }, "max_classical_season", 3},
        {[] { GameConfig::setClassicalAchivement("[]"); }, "achivement_classical", "[]"},
        {[] { GameConfig::setArcadeCurrentBar(99.9f); }, "arcade_current_bar", 99},
        {[] { GameConfig::setArcadeBestScore(50, 3); }, "arcade_best_level", 3},
        {[] { GameConfig::setStatisticsData({.linkCount = 6}); }, "link_count", 6},
    };
    const std::string file = sandbox_.dataFolder() + "settings.db";
    Store::shared().open(file);

    for (const auto& [write, key, value] : cases) {
        write();
        // A second store reads the file itself, so a value that exists only in the shared store's
        // memory would not pass.
        Store onDisk;
        onDisk.open(file);
        EXPECT_EQ(onDisk.find(key), value) << key;
    }
    // The shared store outlives this test and must let go of the sandbox's file.
    Store::shared().close();
}

TEST_F(SettingsTest, ALevelIsOpenWithinBothMaximaOfItsOwnMode) {
    EXPECT_TRUE(GameConfig::isUnlockPuzzleLevel(1));
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(2));

    GameConfig::setPuzzleSeasonMaxLevel(107);
    // Level 101 is within its season's maximum of 107, but season 2 itself is not open yet.
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(101));

    GameConfig::setPuzzleMaxSeason(2);
    // Neither this nor the 103 below may lower a maximum already reached.
    GameConfig::setPuzzleMaxSeason(1);
    GameConfig::setPuzzleSeasonMaxLevel(103);
    EXPECT_TRUE(GameConfig::isUnlockPuzzleLevel(107));
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(108));
    // Level 100 belongs to season 1, whose own maximum is still 1, although a later season is
    // open.
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(100));
    EXPECT_FALSE(GameConfig::isUnlockFantasyLevel(101));
    EXPECT_FALSE(GameConfig::isUnlockChallengeLevel(101));
}

TEST_F(SettingsTest, TheBestArcadeScoreComparesUnsignedAndApartFromTheLevel) {
    // As a signed int this score would be negative, and the 500 that follows would beat it.
    GameConfig::setArcadeBestScore(3'000'000'000, 4);
    GameConfig::setArcadeBestScore(500, 9);
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 3'000'000'000);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 9);
}

TEST_F(SettingsTest, GamesAddUpToTheLifetimeTotals) {
    engine::wallclock::simulate(1000);
    // Both records are made at 1000 and stored at 1125, so each adds 125 seconds and the total is
    // 250. They must exist before the clock advances.
    const StatisticsData first{
        .bestCombCount = 5, .bestLinkCount = 2, .shootBubbleCount = INT_MAX, .clearBubbleCount = 30};
    const StatisticsData second{
        .bestCombCount = 3, .bestLinkCount = 4, .shootBubbleCount = 2, .clearBubbleCount = 12};
    engine::wallclock::advance(125);
    GameConfig::setStatisticsData(first);
    GameConfig::setStatisticsData(second);

    EXPECT_EQ(GameConfig::getBestCombCount(), 5);
    EXPECT_EQ(GameConfig::getBestLinkCount(), 4);
    // INT_MAX + 2 fits only when the total is read as unsigned.
    EXPECT_EQ(static_cast<unsigned>(GameConfig::getShootBubbleCount()), 2'147'483'649);
    EXPECT_EQ(GameConfig::getClearBubbleCount(), 42);
    EXPECT_EQ(log_.count("Time is 250"), 1);

    engine::wallclock::simulate(10);
    GameConfig::setStatisticsData(first);
    EXPECT_EQ(GameConfig::getPlayGameTime(), 250) << "a clock that was set back takes no time away";
}

}  // namespace
}  // namespace vortle
