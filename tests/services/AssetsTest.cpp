/*
 * Checks image lookup with its converted copies, the text table and the choice of music, using
 * files in a sandbox. A copy in the data folder is preferred to the packaged image as long as it
 * can be used. The texts and the music sit behind static interfaces whose state outlives a test,
 * so each test ends by clearing it.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/render/TextureCache.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/AudioManager.h"
#include "services/assets/ImageCopies.h"
#include "services/assets/TextFactory.h"
#include "services/settings/Config.h"
#include "support/LogCapture.h"
#include "support/Mutations.h"
#include "support/Sandbox.h"

namespace vortle {
namespace {

namespace audio = engine::audio;
namespace files = engine::files;

class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        const std::string picture = sandbox_.addResource("images/tile.webp", "");
        // The file holds PNG data despite its name. The extra parentheses keep the commas in the
        // braces from splitting the macro's argument.
        EXPECT_TRUE((engine::Image{2, 1, {1, 2, 3, 255, 4, 5, 6, 128}}.writePng(picture)));
    }
    ~AssetsTest() override {
        engine::TextureCache::instance().clear();
        TextFactory::purge();
        AudioManager::end();
    }

    support::Sandbox sandbox_;
    support::LogCapture log_;
    // Has to be declared after sandbox_, whose folder its initializer reads.
    const std::string copy_ = sandbox_.dataFolder() + "tile.png";
};

TEST_F(AssetsTest, ACopyWinsOverThePackagedImage) {
    EXPECT_EQ(AssetsHelper::getImageFileName("tile"), "images/tile.webp");
    ASSERT_TRUE(imagecopies::convert("tile"));
    EXPECT_EQ(AssetsHelper::getImageFileName("tile"), copy_);
    // The second pixel is half transparent, so this also shows that conversion keeps the alpha and
    // the colours beneath it.
    EXPECT_EQ(engine::Image::decode(files::read(copy_).value())->pixel(1, 0), (engine::Color{4, 5, 6, 128}));
}

TEST_F(AssetsTest, ACopyThatIsCutShortGivesWayToThePackagedImage) {
    ASSERT_TRUE(imagecopies::convert("tile"));
    std::filesystem::resize_file(copy_, std::filesystem::file_size(copy_) / 2);

    EXPECT_EQ(AssetsHelper::getImageFileName("tile"), "images/tile.webp");
    // Falling back must not be recorded as a missing resource either.
    EXPECT_TRUE(engine::missingResources().empty());
}

TEST_F(AssetsTest, AFailedConversionIsLoggedAndLeavesNoOlderCopy) {
    ASSERT_TRUE(imagecopies::convert("tile"));
    sandbox_.addResource("images/tile.webp", "not a picture");

    EXPECT_FALSE(imagecopies::convert("tile"));
    EXPECT_FALSE(files::exists(copy_));
    EXPECT_EQ(log_.count("Can't convert images/tile.webp"), 1);
}

TEST_F(AssetsTest, ATextThatIsAbsentOrInADamagedTableIsUndefined) {
    const auto read = [&](const std::string& table) {
        sandbox_.addResource("fonts/text_en.plist", table);
        // The loaded table is kept between calls, so without the purge the new text would never be
        // read.
        TextFactory::purge();
        log_.clear();
        return TextFactory::sharedInstance();
    };
    const std::string table =
        "<plist><dict><key>time</key><string>Time</string><key>test</key><integer>7</integer></dict></plist>";
    EXPECT_EQ(read(table)->get("time"), "Time");
    EXPECT_EQ(read("<plist><array><string>time</string></array></plist>")->get("time"), "Undefined");

    // The key "space" is not in the table, so each damaged version must still load without a crash
    // and answer Undefined. The text is printed on failure to show which damage caused it.
    support::forEachMutation(
        table, [&](const std::string& text) { ASSERT_EQ(read(text)->get("space"), "Undefined") << text; });
}

TEST_F(AssetsTest, APausedTrackResumesWhicheverIsAskedFor) {
    AudioManager::playMenuMusic();
    AudioManager::playGameMusic();
    AudioManager::pauseMusic();

    Config::setMusic(false);
    AudioManager::playMenuMusic();
    EXPECT_EQ(audio::musicState(), audio::MusicState::Paused);

    Config::setMusic(true);
    // The menu track was started first and only paused, so asking for the game track resumes it.
    // Only after stopMusic does the request choose a new track. With music switched off, the
    // request before this one left it paused.
    AudioManager::playGameMusic();
    EXPECT_EQ(audio::musicState(), audio::MusicState::Playing);
    EXPECT_EQ(audio::currentMusic(), "sounds/bgm_menu.mp3");

    AudioManager::stopMusic();
    AudioManager::playGameMusic();
    EXPECT_EQ(audio::currentMusic(), "sounds/bgm_game.mp3");
}

}  // namespace
}  // namespace vortle
