/*
 * Follows a track from control points through curve segments and evenly spaced samples to named
 * paths read from files. The sampling tests work on control points directly, without files. The
 * path tests put JSON into a sandbox and load it through the path factory or the bird path
 * manager, with intact and with damaged texts.
 */
#include <algorithm>
#include <climits>

#include <gmock/gmock.h>

#include "core/birds/BirdPathManager.h"
#include "core/curve/Bezier.h"
#include "core/curve/Sampling.h"
#include "core/path/PathFactory.h"
#include "services/layout/Layout.h"
#include "support/LogCapture.h"
#include "support/Mutations.h"
#include "support/Sandbox.h"

namespace vortle {
namespace {

using engine::Vec2;
using Controls = std::vector<ControlPoint>;

// "path1" has enough control points for a curve. "path2" has two, too few for a sample, and its
// second point lacks a y.
constexpr const char* kTwoTracks = R"({"paths": [
    {"path_type": "path1", "path": [{"x":0,"y":0}, {"x":40,"y":0}, {"x":40,"y":40}, {"x":80,"y":40}]},
    {"path_type": "path2", "path": [{"x":0,"y":0}, {"x":10}]}]})";

TEST(SamplingTest, SamplesLieTwoPixelsApartAndEndAtTheLastPoint) {
    const auto samples = samplePath(Controls{{10, 20}, {300, 60}, {420, 400}, {100, 500}, {90, 900}});
    ASSERT_GT(samples.size(), 400U);
    // The starting point is not a sample itself: the first sample already lies two pixels further
    // on.
    Vec2 previous(10, 20);
    for (const PathPoint& sample : samples) {
        EXPECT_NEAR(previous.distanceTo(sample.position), 2, 0.02);
        previous = sample.position;
    }
    EXPECT_EQ(samples.back().position, Vec2(90, 900));
}

TEST(SamplingTest, SegmentsMeetAtMidpointsAndHeadAlongTheTrack) {
    // With three control points the track stops halfway between the last two, here at (100, 50).
    // Two points give no segment at all.
    EXPECT_EQ(samplePath(Controls{{0, 0}, {100, 0}, {100, 100}}).back().position, Vec2(100, 50));
    EXPECT_THAT(samplePath(Controls{{0, 0}, {100, 0}}), testing::IsEmpty());

    // The first segment ends at 151.5, the second starts from 151.
    const auto samples = samplePath(Controls{{0, 0}, {101, 0}, {202, 0}, {303, 0}});
    // The middle of 101 and 202 is 151.5.
    const auto joint = std::ranges::find(samples, Vec2(151.5, 0), &PathPoint::position);
    ASSERT_NE(joint, samples.end());
    // Two pixels on from 151, so the gap after the joint is 1.5 instead of 2.
    EXPECT_NEAR(std::next(joint)->position.x, 153, 0.05);
    for (const PathPoint& sample : samples) EXPECT_FLOAT_EQ(sample.angle, -90);
}

TEST(SamplingTest, ASegmentRoundsItsNumberOfSamples) {
    Bezier segment;
    // The control point lies on the straight line, so the length is plain: 4.9 / 2 = 2.45 gives 2
    // samples, and 5.2 / 2 = 2.6 below gives 3.
    EXPECT_EQ(segment.init({0, 0}, {0.3, 0.4}, {2.94, 3.92}, 2), 2);
    EXPECT_EQ(segment.init({0, 0}, {0.3, 0.4}, {3.12, 4.16}, 2), 3);
    EXPECT_NEAR(segment.L(1), 5.2, 1e-4);
}

TEST(SamplingTest, CurvesThatTurnBackGiveFinitePointsAndAbsurdOnesNone) {
    // The tracks reverse on themselves, repeat a point or have no length at all, where a direction
    // could become a division by zero.
    const Controls turning[] = {{{0, 0}, {100, 100}, {-100, -100}},
                                {{0, 0}, {90, 90}, {0, 0}, {90, 90}, {0, 0}},
                                {{0, 0}, {100, 0}, {0, 0}, {0, 0}},
                                {{5, 5}, {5, 5}, {5, 5}}};
    for (const Controls& controls : turning) {
        const auto samples = samplePath(controls);
        EXPECT_FALSE(samples.empty());
        for (const PathPoint& sample : samples) {
            // The farthest control point is (100, 100), about 141.4 from the origin, so a sample
            // beyond 150 would have left the curve.
            EXPECT_LT(sample.position.length(), 150);
            EXPECT_TRUE(std::isfinite(sample.angle));
        }
    }
    // Corners at the limits of int give no samples, rather than an enormous number of them.
    EXPECT_THAT(samplePath(Controls{{0, 0}, {INT_MAX, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MIN, 0}}),
                testing::IsEmpty());
}

class PathTest : public testing::Test {
protected:
    // Fixes the layout at the design size, under which the tests expect the coordinates of a file
    // back unchanged.
    PathTest() { Layout::init(kDesignSize.width, kDesignSize.height); }

    static bool isSound(const Path& path) {
        return path.count() <= kMaxSamples && std::ranges::all_of(path.points(), [](const PathPoint& point) {
                   // A NaN or an infinity in one of the three carries over into the sum, so one
                   // check covers them.
                   return std::isfinite(point.position.x + point.position.y + point.angle);
               });
    }

    support::Sandbox sandbox_;
    support::LogCapture log_;
};

TEST_F(PathTest, AFileGivesItsTracksByNameAndTheyCanBeReversed) {
    sandbox_.addResource("paths/900.json", kTwoTracks);
    PathManager manager = PathFactory::create(900);
    EXPECT_EQ(manager.randomPath("path3"), nullptr);
    // A track without samples still exists under its name, unlike "path3", and asking it for a
    // point gives the origin.
    EXPECT_EQ(manager.randomPath("path2")->count(), 0);
    EXPECT_EQ(manager.randomPath("path2")->get(3).position, Vec2());

    // A copy, because reversing changes the manager's own paths and the old order is needed for
    // comparison.
    const Path forward = *manager.randomPath("path1");
    // An index outside the track is moved to the nearest end.
    EXPECT_EQ(forward.get(INT_MAX).position, Vec2(80, 40));
    EXPECT_EQ(forward.get(-1).position, forward.get(0).position);

    manager.reversePath();
    const Path& backward = *manager.randomPath("path1");
    EXPECT_EQ(backward.get(0).position, Vec2(80, 40));
    // The points change places and the new first one is turned by 180 degrees, while the last
    // keeps the angle it had.
    EXPECT_EQ(backward.get(0).angle, forward.points().back().angle + 180);
    EXPECT_EQ(backward.points().back().angle, forward.get(0).angle);
}

TEST_F(PathTest, AMissingOrDamagedFileDoesNoHarm) {
    EXPECT_EQ(PathFactory::create(901).randomPath("path1"), nullptr);
    EXPECT_EQ(log_.count("read path failed"), 1);

    support::forEachMutation(kTwoTracks, [&](const std::string& text) {
        sandbox_.addResource("paths/900.json", text);
        const PathManager manager = PathFactory::create(900);
        const Path* path = manager.randomPath("path1");
        // Damage may remove the track altogether, but one that is found has to be finite and
        // within the sample limit.
        ASSERT_TRUE(!path || isSound(*path)) << text;
        log_.clear();
    });
}

TEST_F(PathTest, ADamagedBirdPathFileDoesNoHarm) {
    support::forEachMutation(kTwoTracks, [&](const std::string& text) {
        sandbox_.addResource("birdpath/paths.json", text);
        BirdPathManager manager;
        manager.initWithFile();
        for (const auto& [name, path] : manager.getBirdPath()) ASSERT_TRUE(isSound(path)) << text;
        log_.clear();
    });
}

TEST_F(PathTest, TheFirstBirdPathOfANameStays) {
    sandbox_.addResource("birdpath/paths.json", R"({"paths": [
        {"path_type": "a", "path": [{"x":0}, {"x":20}, {"x":40}, {"x":60}]},
        {"path_type": "b", "path": []},
        {"path_type": "a", "path": [{"y":0}, {"y":20}, {"y":40}, {"y":60}]}]})");
    BirdPathManager manager;
    manager.initWithFile();
    const Path* first = manager.getBirdPathByName("a");
    manager.initWithFile();

    EXPECT_EQ(manager.getBirdPathsCount(), 2);
    // Loading again leaves the existing path at its address, so pointers handed out before stay
    // usable.
    EXPECT_EQ(manager.getBirdPathByName("a"), first);
    // The end at (60, 0) shows the first "a" was kept; the second would end at (0, 60). Missing
    // coordinates count as 0.
    EXPECT_EQ(first->points().back().position, Vec2(60, 0));
    EXPECT_EQ(manager.getBirdPathByName("c"), nullptr);
}

}  // namespace
}  // namespace vortle
