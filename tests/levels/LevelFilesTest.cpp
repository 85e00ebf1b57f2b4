// Reads the packaged level files as the game does, and holds them to the rules of their design.

#include <set>

#include <gmock/gmock.h>

#include "assets/tracks/Playfield.h"
#include "assets/tracks/TrackRules.h"
#include "core/birds/BirdConfig.h"
#include "core/birds/BirdPathManager.h"
#include "core/level/LevelFactory.h"
#include "core/path/PathFactory.h"
#include "engine/render/SpriteFrameCache.h"
#include "pacing/Trial.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

namespace {

using namespace vortle;
using engine::Rect;
using engine::Vec2;

// Loads the game's assets anew for each test and turns a level file into something the rules can
// judge: a frame becomes a box, and a level becomes a track with its paths, bases and covered
// stretch.
class LevelFiles : public testing::Test {
protected:
    LevelFiles() {
        // The sandbox and the log capture are members, so both are already constructed before this
        // body loads an asset.
        Layout::init(640, 1136);
        AssetsHelper::init();
        AssetsHelper::loadGameScene();
    }
    // The frame cache is a shared instance, so its frames would otherwise outlast the fixture and
    // reach the next test.
    ~LevelFiles() override { engine::SpriteFrameCache::instance().clear(); }

    static std::vector<Level> levelsOf(GameModes mode) {
        std::vector<Level> levels;
        // Ids start at 1 and the first missing one ends the list, so a gap in the numbering cuts
        // off the levels after it.
        for (int id = 1; LevelFactory::exists(mode, id); ++id)
            levels.push_back(LevelFactory::createLevel(mode, id));
        return levels;
    }

    /// Where a frame stands when a level gives its top-left corner.
    static Rect boxOf(const std::string& frameName, Vec2 corner) {
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName);
        // An unknown frame is reported and then stands as an empty box, so the test goes on
        // without following a null pointer.
        EXPECT_NE(frame, nullptr) << frameName;
        const engine::Size size = frame ? frame->size() : engine::Size();
        // A box starts at its bottom edge and y grows upwards: a frame 40 high with its corner at
        // y 500 has its origin at y 460.
        return {corner - Vec2(0, size.height), size};
    }

    static assets::Track trackOf(const Level& level) {
        PathManager paths = PathFactory::create(level.getPathId());
        if (level.getReverse() == 1) paths.reversePath();
        assets::Track track;
        for (const char* name : {"path1", "path2"}) {
            const Path* path = paths.randomPath(name);
            // A board with one path has no second one to find, and its track then holds a single
            // entry.
            if (!path) continue;
            std::vector<Vec2>& points = track.paths.emplace_back(std::vector<ControlPoint>()).points;
            for (const PathPoint& point : path->points()) points.push_back(point.position);
        }
        for (const Vec2 corner : level.getShooter())
            track.bases.push_back(boxOf("shooter_001.png", corner).centre());
        for (const MapNPC& cover : level.getMapNPC()) {
            // The negative widening narrows the file's range by the tunnel approach. A track has
            // room for one range, so with several covers the last one's is kept for all paths.
            track.covered =
                assets::IndexRange{cover.npcDown, cover.npcUp}.widened(-assets::Track::kTunnelApproach);
        }
        return track;
    }

    /// Each path's covered stretch lies in its cover's box, with the same margin on all four sides.
    static void expectCoversFit(const Level& level, const assets::Track& track) {
        // Covers are matched to paths by index below, so a differing count must stop here. ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(level.getMapNPC().size(), track.paths.size());
        for (std::size_t path = 0; path < track.paths.size(); ++path) {
            const MapNPC& cover = level.getMapNPC()[path];
            // Both ends are included: for a range of 3 to 5, the first six points are kept and
            // three of them dropped, leaving points 3, 4 and 5. The range must lie within the
            // path.
            const auto stretch = std::span(track.paths[path].points)
                                     .first(track.covered->last + 1)
                                     .subspan(track.covered->first);
            // The projection only chooses the coordinate to compare; the results are whole points,
            // hence left.x and top.y below.
            const auto [left, right] = std::ranges::minmax(stretch, {}, &Vec2::x);
            const auto [bottom, top] = std::ranges::minmax(stretch, {}, &Vec2::y);
            const Rect box = boxOf(cover.name, cover.position);
            // The left margin is the measure for the other three: if it is 10, each of them must
            // be between 7 and 13.
            EXPECT_THAT((std::array{box.right() - right.x, bottom.y - box.bottom(), box.top() - top.y}),
                        testing::Each(testing::FloatNear(left.x - box.left(), 3)));
        }
    }

private:
    support::Sandbox sandbox_;
    support::LogCapture log_;
};

// Checks each level in turn and gathers the distinct pairs of path and direction on the way, so
// the counts at the end are of different boards and not of levels.
TEST_F(LevelFiles, EveryBoardKeepsTheGeometryRules) {
    std::map<std::pair<int, int>, assets::Track> tracks;
    for (const pacing::Mode& mode : pacing::kModes) {
        const std::vector<Level> levels = levelsOf(mode.id);
        ASSERT_EQ(std::ssize(levels), mode.levels);
        // Levels per season, by integer division from zero: with 13, levels 1 to 13 expect '1' and
        // level 14 expects '2'; with 100, the change comes at level 101.
        const int season = mode.id == GAME_MODE_ARCADE ? 13 : 100;
        int previousPath = 0;
        for (const Level& level : levels) {
            SCOPED_TRACE(testing::Message() << mode.scene << " " << level.getId());
            // Challenge picks its bottom bar by this character.
            EXPECT_EQ(level.getTextures().at(0).at(12), '1' + (level.getId() - 1) / season);
            // The exchange hands back the previous level's path while storing this one's, so two
            // neighbouring levels may not share a path.
            EXPECT_NE(std::exchange(previousPath, level.getPathId()), level.getPathId());

            const assets::Track track = trackOf(level);
            // The insertion succeeds only the first time a path and direction turn up, so each
            // pair is judged once, with the bases of the first level that uses it.
            if (tracks.emplace(std::pair(level.getPathId(), level.getReverse()), track).second) {
                ASSERT_THAT(assets::faultsOf(track), testing::IsEmpty());
            }
            // Checked for each level, even on a track seen before, because the cover's picture and
            // position come from the level.
            if (track.covered) expectCoversFit(level, track);
            EXPECT_EQ(level.getStarsPoint().size(), 3U);
            for (const Vec2 corner : level.getStarsPoint()) {
                EXPECT_TRUE(assets::canHitStar(track, boxOf("large_star.png", corner).centre()));
            }
            for (const MapWidget& widget : level.getMapWidget()) {
                const Rect box = boxOf(widget.name, widget.position);
                // Half the width stands for the widget's reach: one 60 wide must have its centre
                // more than 30 beyond the channel's radius from the nearest path.
                EXPECT_GT(track.distanceToPaths(box.centre()), assets::kChannelRadius + box.size.width / 2);
            }
        }
    }

    // Counts only tracks that are not reversed, so a path played in both directions counts once.
    const auto forwardsWith = [&](auto test) {
        return std::ranges::count_if(
            tracks, [&](const auto& entry) { return entry.first.second == 0 && test(entry.second); });
    };
    EXPECT_GE(forwardsWith([](const auto&) { return true; }), 40);
    EXPECT_GE(forwardsWith([](const auto& track) { return track.paths.size() == 2; }), 10);
    EXPECT_GE(forwardsWith([](const auto& track) { return track.covered.has_value(); }), 3);
    EXPECT_GE(forwardsWith([](const auto& track) { return track.bases.size() == 2; }), 3);
    EXPECT_GE(forwardsWith([](const auto& track) { return track.bases.size() == 3; }), 2);
}

TEST_F(LevelFiles, DifficultyRisesWithEasierLevelsBetween) {
    const auto colours = [](const Level& level) { return level.getBubbleProbability().size(); };
    for (const pacing::Mode& mode : pacing::kModes) {
        SCOPED_TRACE(mode.scene);
        const std::vector<Level> levels = levelsOf(mode.id);
        // Taking the first ten requires that a mode has at least ten levels.
        for (const Level& level : std::span(levels).first(10)) EXPECT_LE(colours(level), 4U);
        EXPECT_EQ(colours(levels.back()), 7U);
        // Equal scores in neighbouring levels pass; only a fall breaks the order.
        EXPECT_TRUE(std::ranges::is_sorted(levels, {}, &Level::getLevelScore));

        int eased = 0;
        for (std::size_t index = 1; index < levels.size(); ++index) {
            const Level& level = levels[index];
            // A level counts as eased when it has fewer colours than the one just before it,
            // whatever came earlier.
            if (colours(level) < colours(levels[index - 1])) ++eased;
            // Speeds are compared only on the first level's own path, and a later level needs a
            // strictly lower value there.
            if (level.getPathId() == levels.front().getPathId()) {
                EXPECT_LT(level.getSpeed(), levels.front().getSpeed()) << level.getId();
            }
        }
        // One level in ten, rounded down: a mode of 200 levels needs at least 20 eased ones.
        EXPECT_GE(eased, mode.levels / 10);
    }
}

TEST_F(LevelFiles, SkillsComeOneAtATime) {
    for (const pacing::Mode& mode : pacing::kModes) {
        std::set<int> skills;
        for (const Level& level : levelsOf(mode.id)) {
            SCOPED_TRACE(testing::Message() << mode.scene << " " << level.getId());
            EXPECT_EQ(level.getBubbleProbability().back().getEnd(), 100);
            // The set carries over from level to level, and known skills do not enlarge it. With 1
            // and 2 known, a level with 2 and 3 passes, while one with 3 and 4 adds two and fails.
            const std::size_t known = skills.size();
            for (const SkillProbability& range : level.getSkillProbability()) skills.insert(range.getSkill());
            EXPECT_LE(skills.size(), known + 1);
        }
        // A set runs in ascending order, so this shows that all five skills turn up, not the order
        // in which they do.
        EXPECT_THAT(skills, testing::ElementsAre(1, 2, 3, 4, 5));
    }
}

TEST_F(LevelFiles, ArcadeUsesNothingThatItsModeIgnores) {
    for (const Level& level : levelsOf(GAME_MODE_ARCADE)) {
        SCOPED_TRACE(level.getId());
        EXPECT_EQ(level.getReverse(), 0);
        EXPECT_EQ(level.getShooter().size(), 1U);
        EXPECT_TRUE(level.getMapNPC().empty());
        for (const MapWidget& widget : level.getMapWidget())
            EXPECT_TRUE(widget.angle == 0 && widget.flipX == 0);
    }
}

TEST_F(LevelFiles, EveryBirdTouchesTheScreenFromItsFirstStep) {
    BirdPathManager& flights = *BirdPathManager::getInstance();
    flights.initWithFile();
    ASSERT_GE(flights.getBirdPathsCount(), 4);
    for (const BirdKind& kind : BirdConfig::kKinds) {
        // Only the size is wanted, so the corner may be zero.
        const engine::Size size = boxOf(std::string(kind.name) + "_feixiang_001.png", {}).size;
        for (const auto& [name, path] : flights.getBirdPath()) {
            for (const int step : {0, 1, path.count() / 2}) {
                // Touching is enough: part of the picture may lie outside the screen at these
                // steps.
                EXPECT_TRUE(Rect::around(path.get(step).position, size).intersects(assets::kScreen)) << name;
            }
        }
    }
}

TEST_F(LevelFiles, HalfOfAPacksBirdsOpenTheNextPack) {
    constexpr int kShortLevelSeconds = 60;
    // Keyed by the level that closes a pack. The totals run from level 1 and do not restart, so
    // the 250 of bird_c after level 200 calls for 500 released over all 200 levels.
    const std::map<int, std::map<std::string, int>> neededAfter{
        {100, {{"bird_a", 120}, {"bird_b", 120}, {"bird_c", 100}, {"bird_d", 100}}},
        {200, {{"bird_c", 250}, {"bird_e", 100}, {"bird_f", 100}, {"bird_g", 100}}}};
    std::map<std::string, int> released;
    for (const Level& level : levelsOf(GAME_MODE_FANTASY)) {
        const BirdGroupJsonValueObject* birds = level.getBirdGroupJsonValueObject();
        ASSERT_NE(birds, nullptr) << level.getId();
        // Every group is measured from this latest start, which is the strictest case. Three
        // groups at an interval of 10 give 30; five birds at a rate of 2 then end at 40, within
        // the 60 allowed.
        const int lastSetsOff =
            birds->getBirdGroupInterval() * static_cast<int>(birds->getBirdGroup().size());
        for (const BirdGroup& group : birds->getBirdGroup()) {
            EXPECT_LE(lastSetsOff + group.getBirdRate() * group.getBirdNums(), kShortLevelSeconds);
            released[group.getBirdName()] += group.getBirdNums();
        }
        if (const auto needed = neededAfter.find(level.getId()); needed != neededAfter.end()) {
            // A kind that was not released reads as zero here and fails the comparison.
            for (const auto& [kind, count] : needed->second) EXPECT_GE(released[kind] / 2, count) << kind;
        }
    }
}

TEST_F(LevelFiles, GoalsDecideEveryChallengeLevel) {
    int firstChainGoal = 0;
    int firstComboGoal = 0;
    for (const Level& level : levelsOf(GAME_MODE_CHALLENGE)) {
        SCOPED_TRACE(level.getId());
        // Comparing the two conditions for inequality demands exactly one limit: a level with both
        // fails, and so does one with neither.
        EXPECT_NE(level.getMaxTime() > 0, level.getMaxShoots() > 0);
        EXPECT_GE(level.getLevelScore(), 10'000'000);

        const bool hasCombo = level.getCombGoal() > 0;
        // The combo flag adds one when set, so two bubble goals, one chain goal and a combo make
        // four, the most allowed; a level without goals fails.
        EXPECT_THAT(level.getBubbleGoals().size() + level.getChainGoals().size() + hasCombo,
                    testing::AnyOf(1U, 2U, 3U, 4U));
        for (const TypeNums goal : level.getChainGoals())
            EXPECT_THAT(goal.getType(), testing::AnyOf(2, 3, 4));
        for (const TypeNums goal : level.getBubbleGoals()) {
            // The goal's colour must be listed exactly once among the level's own colours; both a
            // missing and a repeated entry fail.
            EXPECT_EQ(std::ranges::count(level.getBubbleProbability(), goal.getType(),
                                         &BubbleProbability::getBubbleType),
                      1);
        }
        // Zero means not found yet, so only the first level with such a goal is kept, and a mode
        // without one fails the check after the loop.
        if (firstChainGoal == 0 && !level.getChainGoals().empty()) firstChainGoal = level.getId();
        if (firstComboGoal == 0 && hasCombo) firstComboGoal = level.getId();
    }
    EXPECT_EQ(firstChainGoal, 20);
    EXPECT_EQ(firstComboGoal, 31);
}

}  // namespace
