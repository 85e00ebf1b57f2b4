/*
 * Tests how the kit packs frames, writes sheets, runs groups of jobs and reads drawings and path
 * data. Tests that need files pass their work to KitTest::run() as jobs, and it returns the
 * group's exit code. What a job throws thus shows up as a result other than 0, while the
 * expectations inside a job report as usual.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "assets/kit/Kit.h"
#include "engine/io/Image.h"
#include "engine/io/PropertyList.h"
#include "support/Sandbox.h"

namespace assets {
namespace {

class KitTest : public testing::Test {
protected:
    /// Content is read from, and resources are written to, the folder that the engine searches first.
    int run(const std::vector<Job>& jobs) const {
        // Kept in named strings because the argument array holds writable pointers, which must
        // stay valid until runGroup() returns.
        std::string program = "make-test";
        std::string folder = sandbox_.resourceFolder();
        char* arguments[] = {program.data(), folder.data(), folder.data()};
        return runGroup(3, arguments, jobs);
    }

    support::Sandbox sandbox_;
};

TEST(AtlasTest, KeepsEveryFramesPixelsAndSharesEqualFrames) {
    Random random(1);
    std::vector<Frame> frames;
    for (int index = 0; index < 60; ++index) {
        // Frame number, x and y each have their own byte, so frame 2 has 0x020304 at (3, 4). A
        // crop that is shifted, or taken from another frame, cannot match.
        const auto shade = [index](int x, int y) { return Color(index << 16 | x << 8 | y); };
        frames.push_back({"", Picture::generate(1 + random.below(90), 1 + random.below(90), shade)});
    }
    // An equal copy of the first frame, which has to end up at the very same place on the page.
    frames.push_back(frames.front());

    const Atlas atlas = packAtlas(frames);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const Atlas::Place& place = atlas.places[index];
        EXPECT_TRUE(atlas.page.cropped(place.x, place.y, place.width, place.height) == frames[index].picture)
            << index;
    }
    EXPECT_EQ(atlas.places.back().x, atlas.places.front().x);
    EXPECT_EQ(atlas.places.back().y, atlas.places.front().y);
}

TEST_F(KitTest, TheEngineReadsASheetsTrimmedAndOverhangingFrames) {
    const auto makeSheet = [] {
        const auto drawMark = [](Canvas& canvas) {
            // The mark's centre is (12, -17), and offsets count upwards, hence {12,17}. The second
            // frame's box has its centre at (0, -5), which leaves {12,12}. The mark lies wholly
            // outside that box and must still be kept. The 4 by 6 mark is stored as 6 by 8, with a
            // margin of one pixel all round.
            canvas.fill(rectangle({10, -20, 4, 6}), {0xFF0000, 0.5});
        };
        Sheet sheet;
        sheet.draw("trimmed.png", 60, 60, drawMark);
        sheet.draw("overhanging.png", Box(-5, -10, 10, 10), Box(-30, -30, 60, 60), drawMark);
        sheet.save("test/marks");
    };
    ASSERT_EQ(run({{"sheet", makeSheet}}), 0);

    const engine::Value sheet = engine::readPropertyList("test/marks.plist").value();
    EXPECT_EQ(sheet["metadata"]["textureFileName"].asString(), "marks.webp");
    EXPECT_EQ(sheet["frames"]["trimmed.png"]["frame"].asString(), "{{1,1},{6,8}}");
    EXPECT_EQ(sheet["frames"]["trimmed.png"]["offset"].asString(), "{12,17}");
    EXPECT_EQ(sheet["frames"]["overhanging.png"]["offset"].asString(), "{12,12}");
    EXPECT_EQ(sheet["frames"]["overhanging.png"]["sourceSize"].asString(), "{10,10}");

    // The frame begins at 1 and its margin takes one pixel, so (3, 3) lies inside the mark.
    // Premultiplied, its red would be about 128.
    const engine::Color mark = engine::Image::decode(readContent("test/marks.webp")).value().pixel(3, 3);
    EXPECT_EQ(mark.r, 255) << "alpha is straight, not premultiplied";
    EXPECT_NEAR(mark.a, 128, 1);
}

TEST_F(KitTest, AGroupFailsWhenOneJobDoesAndStillRunsTheRest) {
    bool made = false;
    // The sound job stands after the broken one, so it shows that the group went on.
    EXPECT_EQ(run({{"broken", [] { svgOutline("absent#shape"); }}, {"sound", [&] { made = true; }}}), 1);
    EXPECT_TRUE(made);
}

TEST_F(KitTest, ADrawingIsReadRoundItsOwnOriginInItsInheritedPaint) {
    sandbox_.addResource("drawings/page.svg", R"svg(<svg fill="#0000FF">
        <g id="badge" transform="translate(500 500)">
          <g><rect id="half" x="-2" y="-2" width="8" height="4"/><use href="#half" transform="scale(-1 1)"/></g>
          <rect width="4" height="2" transform="translate(0 4) rotate(90)" fill="#FF0000"/>
        </g>
        <text id="words"/> <circle id="named" fill="red"/> <g id="skewed"><circle transform="skewX(9)"/></g>
      </svg>)svg");
    const auto drawn = [](const std::string& name) {
        return renderCentered(20, 20, [&](Canvas& canvas) { drawSvg(canvas, name); });
    };
    const auto check = [&] {
        // The group's shift by 500 is left out. The half spans -2 to 6 and its mirror image -6 to
        // 2, so the width is 12. The turned rectangle covers x from -2 to 0 and y from 4 to 8,
        // which takes the height from -2 to 8.
        const Box box = svgOutline("page#badge").bounds();
        EXPECT_THAT(std::vector({box.x, box.y, box.width, box.height}),
                    testing::Pointwise(testing::DoubleNear(1e-9), {-6.0, -2.0, 12.0, 10.0}));
        const Picture badge = drawn("page#badge");
        // The origin is at (10, 10) of the picture. The mirrored half runs round the other way, so
        // a fill that cancels opposite windings would leave a hole here. The blue is inherited
        // from the root.
        EXPECT_EQ(badge.row(10)[10], 0xFF0000FF) << "the mirrored halves' overlap is filled";
        // This pixel is about (-0.5, 6.5) from the origin, which the rectangle covers only if it
        // is turned first and shifted afterwards.
        EXPECT_EQ(badge.row(16)[9], 0xFFFF0000);
        // An unknown name, a text, a colour given by name and a skew are each refused instead of
        // being drawn wrongly.
        for (const char* name : {"page#absent", "page#words", "page#named", "page#skewed"})
            EXPECT_THROW(drawn(name), std::runtime_error) << name;
    };
    EXPECT_EQ(run({{"drawings", check}}), 0);
}

TEST(PathTest, ReadsRelativeAndRepeatedCommandsAndRefusesTheRest) {
    // The pair after the first point is a relative line, to (15, 5); h and v go on to (25, 25).
    // That spans 10 to 25 across and 5 to 25 down.
    const Box bounds = Path("m10,10 5-5 h10 v20 Z").bounds();
    EXPECT_EQ(std::vector({bounds.x, bounds.y, bounds.width, bounds.height}),
              std::vector({10.0, 5.0, 15.0, 20.0}));
    // No command at the start, half a point, an arc, and a number after the path is closed.
    for (const char* data : {"1 2", "M1", "M0 0 A1 1 0 0 0 2 2", "M0 0 Z 3"})
        EXPECT_ANY_THROW(Path{data}) << data;
}

}  // namespace
}  // namespace assets
