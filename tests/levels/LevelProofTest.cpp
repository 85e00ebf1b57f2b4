// Plays every level in the real game, in shards that CTest runs side by side.

#include <gmock/gmock.h>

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

    int last() const { return first + kLevelsInShard - 1; }
    std::string name() const { return engine::format("%s_%d_to_%d", mode->scene, first, last()); }
    friend void PrintTo(const Shard& shard, std::ostream* out) { *out << shard.name(); }
};

std::vector<Shard> shards() {
    std::vector<Shard> all;
    for (const pacing::Mode& mode : pacing::kModes) {
        for (int first = 1; first <= mode.levels; first += kLevelsInShard) all.push_back({&mode, first});
    }
    return all;
}

bool expertClears(const pacing::Mode& mode, int level) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        if (pacing::playLevel(mode, level, pacing::kExpert, seed).end == End::Cleared) return true;
    }
    return false;
}

class LevelProof : public testing::TestWithParam<Shard> {
    support::Sandbox sandbox_;
    support::LogCapture log_;
};

TEST_P(LevelProof, IsWonByPlayingAndLostByWaiting) {
    const Shard& shard = GetParam();
    for (int level = shard.first; level <= shard.last(); level += LEVEL_STRIDE) {
        EXPECT_TRUE(expertClears(*shard.mode, level)) << "level " << level;
        EXPECT_EQ(pacing::idleThrough(*shard.mode, level), End::Lost) << "level " << level;
    }
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelProof, testing::ValuesIn(shards()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
