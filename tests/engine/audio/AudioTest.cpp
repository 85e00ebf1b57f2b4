/*
 * Runs each audio test twice, with SDL's "dummy" driver and with a driver name that cannot be
 * opened, so that music state and play counts prove to be the same with and without a device. Only
 * the log may differ. The audio module keeps its state between calls, so the fixture resets it
 * around each test.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "drive/TemporaryFolder.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "support/LogCapture.h"

namespace engine::audio {
namespace {

// Puts the lowest byte first: 8000, which is 0x1F40, becomes 40 1F 00 00 in four bytes.
std::string littleEndian(int number, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

/// One second of silence, 8-bit mono.
std::string waveFile() {
    constexpr int kRate = 8000;
    // The size field leaves out the first 8 of the 44 header bytes, hence 36. Unsigned 8-bit
    // samples rest at 0x80, so zeros would not be silence.
    return "RIFF" + littleEndian(36 + kRate, 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) +
           littleEndian(1, 2) + littleEndian(kRate, 4) + littleEndian(kRate, 4) + littleEndian(1, 2) +
           littleEndian(8, 2) + "data" + littleEndian(kRate, 4) + std::string(kRate, '\x80');
}

/// The parameter is the name of a sound driver.
class AudioTest : public testing::TestWithParam<std::string> {
protected:
    AudioTest() {
        // The driver must be chosen before the first sound opens the device.
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
        files::setSearchPaths({folder_.path()});
        EXPECT_TRUE(files::write(folder_.path() + "tune.wav", waveFile()));
        EXPECT_TRUE(files::write(folder_.path() + "broken.ogg", "OggS and no more"));
        forgetMissingResources();
    }
    ~AudioTest() override { shutDown(); }

    bool hasDevice() const { return GetParam() == "dummy"; }

    drive::TemporaryFolder folder_;
    support::LogCapture log_;
};

TEST_P(AudioTest, MusicKeepsItsState) {
    playMusic("tune.wav", true);
    setSuspended(true);
    EXPECT_EQ(musicState(), MusicState::Playing);
    // Pausing while suspended must last: the end of the suspension may not start the music again.
    pauseMusic();
    setSuspended(false);
    EXPECT_EQ(musicState(), MusicState::Paused);
    EXPECT_EQ(currentMusic(), "tune.wav");
    resumeMusic();
    EXPECT_EQ(musicState(), MusicState::Playing);

    stopMusic();
    pauseMusic();
    resumeMusic();
    EXPECT_EQ(musicState(), MusicState::Stopped);
    EXPECT_EQ(log_.lines().size(), hasDevice() ? 0U : 1U);
}

TEST_P(AudioTest, ASoundThatCannotBePlayedIsNamedOnce) {
    for (int i = 0; i < 100; ++i) {
        for (const char* name : {"tune.wav", "absent.ogg", "broken.ogg"}) playEffect(name);
    }
    playMusic("absent.mp3", true);

    EXPECT_EQ(timesPlayed("tune.wav"), 100);
    EXPECT_EQ(musicState(), MusicState::Stopped);
    EXPECT_EQ(log_.count("absent.ogg"), 1);
    EXPECT_EQ(log_.count("absent.mp3"), 1);
    // The damage shows only when the file is decoded, which is not tried without a device.
    EXPECT_EQ(log_.count("broken.ogg"), hasDevice() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioTest, testing::Values("dummy", "none"));

}  // namespace
}  // namespace engine::audio
