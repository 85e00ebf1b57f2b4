/*
 * Checks four small desktop parts on their own: the pacing of fixed steps, the table of host
 * methods, the data folder and the language. The last two read environment variables, so those
 * tests set each variable that they depend on.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/platform/Folders.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Language.h"

namespace engine {
namespace {

constexpr double kStep = 1.0 / 60;

TEST(FramePacer, GivesSixtyStepsASecondOnAnyDisplay) {
    for (const int rate : {24, 30, 59, 60, 75, 144, 240}) {
        FramePacer pacer(kStep);
        int steps = 0;
        // 100 seconds at any rate should give 6000 steps. At 24 Hz a frame is worth 2.5 steps, so
        // the pacer must carry the rest over; one step is allowed for rounding.
        for (int frame = 0; frame < 100 * rate; ++frame) steps += pacer.advance(1.0 / rate);
        EXPECT_NEAR(steps, 6000, 1) << rate << " Hz";
    }
}

TEST(FramePacer, ForgetsAStallThatItCannotCatchUpWith) {
    FramePacer pacer(kStep);
    // The whole steps beyond the limit are dropped, but the quarter step is kept, which leaves
    // three quarters until the next one.
    EXPECT_EQ(pacer.advance(1000.25 * kStep), FramePacer::kMostStepsAtOnce);
    EXPECT_EQ(pacer.advance(0), 0);
    EXPECT_NEAR(pacer.secondsUntilNextStep(), 0.75 * kStep, 1e-9);
}

TEST(HostBridge, CallsOnlyAnExactMatch) {
    const host::MethodId subtract{"a/Host", "subtract", "(II)I"};
    host::registerMethod(subtract,
                         [](std::span<const int> arguments) { return arguments[0] - arguments[1]; });

    EXPECT_EQ(host::call(subtract, {5, 3}), 2);
    // The handler reads two arguments unchecked, so a call with one must be turned away before it
    // gets there.
    EXPECT_FALSE(host::call(subtract, {5}));
    EXPECT_FALSE(host::call({"b/Host", "subtract", "(II)I"}, {5, 3}));
    EXPECT_FALSE(host::call({"a/Host", "subtract", "(II)V"}, {5, 3}));
    host::forgetMethods();
    EXPECT_FALSE(host::call(subtract, {5, 3}));
}

TEST(Desktop, TheDataFolderFollowsXdg) {
    setenv("HOME", "/home/player", 1);
    for (const auto& [variable, folder] : {std::pair{"/data", "/data/game"},
                                           {"", "/home/player/.local/share/game"},
                                           {"relative", "/home/player/.local/share/game"}}) {
        setenv("XDG_DATA_HOME", variable, 1);
        EXPECT_EQ(userDataFolder("game"), folder);
    }
}

TEST(Desktop, TheLanguageFollowsTheLocale) {
    // `LC_ALL` outranks `LC_MESSAGES` and would hide the cases. An empty value counts as not set,
    // so the first case falls through to `LANG`.
    setenv("LC_ALL", "", 1);
    setenv("LANG", "en_GB.UTF-8", 1);
    for (const auto& [locale, language] : {std::pair{"", Language::English},
                                           {"C.UTF-8", Language::English},
                                           {"zh_TW.UTF-8", Language::Chinese},
                                           {"de_DE", Language::Other}}) {
        setenv("LC_MESSAGES", locale, 1);
        EXPECT_EQ(deviceLanguage(), language) << locale;
    }
}

}  // namespace
}  // namespace engine
