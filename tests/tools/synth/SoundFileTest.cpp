/*
 * Tests that sounds survive encoding and decoding, that files come out at one loudness, and that
 * the limiter acts only where it has to. The tests share a one-second tone, whose 330 whole turns
 * make its end meet its start.
 */
#include <gtest/gtest.h>

#include "assets/synth/Codec.h"
#include "assets/synth/Mastering.h"
#include "assets/synth/SoundFile.h"
#include "assets/synth/Sources.h"

namespace assets::synth {
namespace {

/// A second of a steady tone that is at its crest at the seam, where a gap would click the most.
Clip steadyLoop(double amplitude) {
    Samples wave(sampleCount(1));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = static_cast<float>(amplitude * std::cos(kTurn * 330 * secondsOf(i)));
    }
    return {.left = wave, .right = wave, .loops = true};
}

TEST(SoundFile, EveryFormatIsRepeatableAndKeepsALoopWhole) {
    const Clip loop = steadyLoop(0.5);
    for (const char* name : {"a.ogg", "a.mp3", "a.wav"}) {
        SCOPED_TRACE(name);
        const std::string bytes = encode(loop, name);
        EXPECT_TRUE(bytes == encode(loop, name));

        const Clip decoded = decode(bytes).clip;
        ASSERT_EQ(decoded.size(), loop.size());
        // Checks 500 samples at each end, where padding or a delay added by a codec would show;
        // the tolerance leaves room for the lossy formats.
        for (std::size_t i = 0; i < 500; ++i) {
            ASSERT_NEAR(decoded.left[i], loop.left[i], 0.03) << i;
            ASSERT_NEAR(decoded.left.rbegin()[i], loop.left.rbegin()[i], 0.03) << i;
        }
    }
}

TEST(SoundFile, QuietAndLoudSourcesComeOutEquallyLoud) {
    // The two are about 90 dB apart, and the second lies far above full scale, so only a gain
    // fitted to the source brings both to the target.
    for (const double amplitude : {0.001, 30.0}) {
        const SoundFile file{"a.wav", [=] { return steadyLoop(amplitude); }};
        const Clip decoded = decode(file.bytes()).clip;
        // A sine's power is 3 dB below its peak.
        EXPECT_NEAR(20 * std::log10(decoded.peak()) - 3, kMusicLoudness, 1.5);
    }
}

TEST(SoundFile, TheLimiterCatchesAPeakAndLeavesTheRestAlone) {
    const Clip original = steadyLoop(0.2);
    Clip clip = original;
    clip.add(strike(900, {{1, 4, 0.05}}), {.at = 0.3, .pan = 1});

    limit(clip, kCeiling);

    EXPECT_NEAR(clip.peak(), gainOf(kCeiling), 1e-4);
    // One moment before the strike at 0.3 s and one well after it: the gain may drop round the
    // peak but has to be back to normal by then.
    for (const double time : {0.2, 0.9}) {
        EXPECT_NEAR(clip.left[sampleCount(time)], original.left[sampleCount(time)], 1e-3);
    }
}

}  // namespace
}  // namespace assets::synth
