// Plays every level in the real game, in shards that CTest runs side by side.

#include <gmock/gmock.h>

#include "core/level/LevelFactory.h"
#include "engine/base/Log.h"
#include "pacing/Trial.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

namespace {

using End = drive::bot::Result::End;

constexpr int kLevelsInShard = 50;
constexpr int kSeeds = 5;

struct Shard {
    const pacing::Mode* mode;
    int first;

    // Inclusive: a shard that starts at 51 ends at 100.
    int last() const { return first + kLevelsInShard - 1; }
    std::string name() const { return engine::format("%s_%d_to_%d", mode->scene, first, last()); }
    // GoogleTest finds this by argument lookup and prints the shard's name instead of its bytes.
    friend void PrintTo(const Shard& shard, std::ostream* out) { *out << shard.name(); }
};

std::vector<Shard> shards() {
    std::vector<Shard> all;
    for (const pacing::Mode& mode : pacing::kModes) {
        // The end of a shard is not clamped to the mode, so the number of levels has to be a
        // multiple of the shard size. The stored pointer refers to the entry in kModes itself.
        for (int first = 1; first <= mode.levels; first += kLevelsInShard) all.push_back({&mode, first});
    }
    return all;
}

// Tries the seeds in order and returns the time of the first win; the result is empty when none of
// the five wins.
std::optional<double> expertsSeconds(const pacing::Mode& mode, int level) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const drive::bot::Result result = pacing::playLevel(mode, level, pacing::kExpert, seed);
        // Two shots a second and one at the start: 30 seconds allow 61.
        EXPECT_LE(result.shots, 2 * result.seconds + 1);
        if (result.end == End::Cleared) return result.seconds;
    }
    return std::nullopt;
}

class LevelProof : public testing::TestWithParam<Shard> {
    support::Sandbox sandbox_;
    support::LogCapture log_;
};

TEST_P(LevelProof, IsWonByPlayingAndLostByWaiting) {
    const Shard& shard = GetParam();
    std::vector<int> withoutBonus;
    for (int level = shard.first; level <= shard.last(); level += LEVEL_STRIDE) {
        const std::optional<double> seconds = expertsSeconds(*shard.mode, level);
        EXPECT_TRUE(seconds) << "level " << level;
        const int par = vortle::LevelFactory::createLevel(shard.mode->id, level).getNormalTime();
        // An empty optional compares as less than any number, so a level that was not won is
        // reported above but not counted here.
        if (shard.mode->id != vortle::GAME_MODE_CHALLENGE && seconds >= par) withoutBonus.push_back(level);
        EXPECT_EQ(pacing::idleThrough(*shard.mode, level), End::Lost) << "level " << level;
    }
    // At most 10 slow levels in a shard of 50.
    EXPECT_THAT(withoutBonus, testing::SizeIs(testing::Le(kLevelsInShard / 5U)));
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelProof, testing::ValuesIn(shards()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
