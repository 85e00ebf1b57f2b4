/*
 * Feeds short track texts to the reader and compares the message of its refusal with the fault
 * each text was written to have. Every text goes through a sandbox of its own, and the exception
 * is turned into a string so that good and bad tracks can be checked alike. The star rule is
 * tested apart, on a track built in memory.
 */
#include <gmock/gmock.h>

#include "assets/tracks/TrackFiles.h"
#include "assets/tracks/TrackRules.h"
#include "support/Sandbox.h"

namespace {

using testing::HasSubstr;

/// Why the tracks of this text are refused; empty when they are not.
std::string refusalOf(const std::string& statements) {
    const support::Sandbox sandbox;
    sandbox.addResource("tracks/test.track", "track test\n" + statements);
    try {
        EXPECT_EQ(assets::readTracks(sandbox.resourceFolder()).size(), 1U);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(TrackRules, RefuseEachKindOfFault) {
    // The line crosses itself near 320,367. The tunnel from 245,310 to 395,422 covers that
    // crossing, while the one below that ends at 300,350 stops short of it and is refused.
    const std::string fish = "base 320,740\nline 110,210 580,560 580,880 320,1090 60,880 60,560 520,220\n";
    EXPECT_EQ(refusalOf(fish + "tunnel 245,310 395,422"), "");

    const std::pair<std::string, const char*> cases[] = {
        {fish, "touches another lane"},
        {fish + "tunnel 245,310 300,350", "touches another lane"},
        {fish + "tunnel 395,422 245,310", "tunnel that is not on its paths"},
        {"base 320,600\nline 80,1000 80,220 560,220 560,1100", "leaves the screen"},
        {"base 320,600\nline 80,1000 80,120 560,120 560,1000", "runs under the controls"},
        {"base 180,600\nline 80,1000 80,220 560,220 560,1000", "touches a base"},
        {"base 320,600\nline 80,1000 80,220 560,220 560,1000\nround 10", "bends too sharply"},
        {"base 320,600\nline 80,1000 80,220", "too short"},
        {"line 80,1000 80,220 560,220 560,1000", "one to three bases"},
        {"base 320;600", "test.track:2: '320;600' is not a pair"},
    };
    for (const auto& [statements, fault] : cases)
        EXPECT_THAT(refusalOf(statements), HasSubstr(fault)) << statements;
}

TEST(TrackRules, AStarBehindTheChainCannotBeHit) {
    // The path runs level at y 600 above a base at y 300: the star at 520 lies before it, the one
    // at 800 beyond it.
    assets::Track track{.bases = {{320, 300}}};
    track.paths.emplace_back(
        std::vector<vortle::ControlPoint>{{20, 600}, {200, 600}, {400, 600}, {620, 600}});
    EXPECT_TRUE(assets::canHitStar(track, {200, 520}));
    EXPECT_FALSE(assets::canHitStar(track, {200, 800}));
}

}  // namespace
