// Drawing, judged by the pixels read back from the renderer.
#include <cstdlib>

#include "StageTest.h"
#include "engine/platform/OffscreenView.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/TileMap.h"
#include "engine/text/TrueTypeLabel.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
// Transparent, yet with black in its colour channels, which is what could darken a filtered edge.
constexpr Color kClear{0, 0, 0, 0};

class DrawingTest : public StageTest {
protected:
    /// "quarters.png" is 40 x 40: red and green above, blue and white below.
    DrawingTest() {
        constexpr Color kQuarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
        std::vector<Color> pixels(40 * 40);
        // The row is i / 40 and the column i % 40; dividing each by 20 picks the quarter. Pixel
        // 865 is row 21, column 25, so it takes kQuarters[1][1], white.
        for (int i = 0; i < 40 * 40; ++i) pixels[i] = kQuarters[i / 40 / 20][i % 40 / 20];
        addImage("quarters.png", 40, pixels);
    }

    // at() and around() read the last capture, so a test has to capture again after each change it
    // wants to see.
    void capture() { shot = view.capture().value(); }
    // Scene y grows upwards while image rows count from the top: in a shot 100 high, y = 70 is row
    // 29.
    Color at(int x, int y) const { return shot.pixel(x, shot.height - 1 - y); }

    /// The initials of the colours around a point, in reading order; '.' is black and '?' any other.
    std::string around(int x, int y) const {
        const std::pair<Color, char> kInitials[] = {
            {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kWhite, 'w'}, {kBlack, '.'}};
        std::string initials;
        // Ten units off the centre on both axes is the middle of each quarter of a 40 x 40
        // picture, well away from filtered edges.
        for (const Color color :
             {at(x - 10, y + 10), at(x + 10, y + 10), at(x - 10, y - 10), at(x + 10, y - 10)}) {
            const auto* known = std::ranges::find(kInitials, color, &std::pair<Color, char>::first);
            initials += known == std::end(kInitials) ? '?' : known->second;
        }
        return initials;
    }

    Sprite* addQuarters(Vec2 position) { return add(Sprite::createWithFile("quarters.png"), position); }

    OffscreenView view;
    Image shot;
};

TEST_F(DrawingTest, SpritesAreUprightTurnClockwiseFlipAndTintInOneBatch) {
    addQuarters({20, 70});
    addQuarters({70, 70})->setRotation(90);
    addQuarters({120, 70})->setFlippedX(true);
    addQuarters({170, 70})->setColor(kGreen);
    addQuarters({20, 20})->setFlippedY(true);
    Sprite* stretched = addQuarters({70, 20});
    stretched->setTextureRect({20, 0, 20, 20});
    stretched->setContentSize({40, 40});
    capture();
    // A quarter turn clockwise brings the lower left blue to the upper left, hence "brwg". The
    // green tint multiplies the channels: red and blue turn black, and white turns green, hence
    // ".g.g". The extra parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{around(20, 70), around(70, 70), around(120, 70), around(170, 70), around(20, 20),
                            around(70, 20)}),
                testing::ElementsAre("rgbw", "brwg", "grwb", ".g.g", "bwrg", "gggg"));

    // All six sprites share one texture, so turning, flipping, tinting and cropping must not split
    // the batch.
    DrawList list;
    director.draw(list);
    EXPECT_EQ(list.batches().size(), 1U);
}

TEST_F(DrawingTest, AQuadJoinsAnEarlierBatchOnlyPastWhatItDoesNotOverlap) {
    const auto addPatch = [&](Vec2 centre) {
        // A layer is placed by its lower left corner, so half the size is taken off to centre the
        // patch.
        add(ColorLayer::create(kBlue), centre - Vec2(20, 20))->setContentSize({40, 40});
    };
    addQuarters({20, 70});
    addPatch({70, 70});
    addQuarters({120, 70});  // Joins the first.
    addPatch({120, 70});     // Joins the patch, and so still covers those quarters.
    addQuarters({70, 70});   // Has to follow the patches.
    capture();
    // The batches are the quarters at 20 and 120, then both patches, then the quarters at 70. The
    // quad at 120 may move ahead of the first patch because that one spans only 50 to 90; the last
    // quad overlaps it and may not.
    EXPECT_THAT((std::array{around(20, 70), around(70, 70), around(120, 70)}),
                testing::ElementsAre("rgbw", "rgbw", "bbbb"));

    DrawList list;
    director.draw(list);
    EXPECT_EQ(list.batches().size(), 3U);
}

TEST_F(DrawingTest, AFilteredEdgeShowsNoDarkFringe) {
    addImage("edge.png", 2, {kWhite, kClear});
    add(ColorLayer::create(kWhite));
    add(Sprite::createWithFile("edge.png"), {100, 50})->setScale(50);
    capture();
    // The two pixels are stretched over x = 50 to 150. If colour and opacity were filtered
    // separately, the point halfway between them would be grey 128 at half opacity, about 191 over
    // the white layer, far below the limit of 253.
    for (int x = 50; x < 150; ++x) ASSERT_GE(at(x, 50).r, 253) << x;
}

TEST_F(DrawingTest, OpacityBlendsAlsoOnARendererWithoutCustomBlendModes) {
    // SDL reads its render driver from the environment, so the variable is set before the capture
    // and removed after it, lest later tests draw with the software renderer too.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    add(ColorLayer::create(kBlue));
    addQuarters({100, 50})->setOpacity(128);
    capture();
    unsetenv("SDL_RENDER_DRIVER");
    // The point lies in the red quarter: 128 / 255 of red over blue leaves about 128 red and 127
    // blue.
    EXPECT_NEAR(at(90, 60).r, 128, 3);
    EXPECT_NEAR(at(90, 60).b, 127, 3);
}

TEST_F(DrawingTest, AProgressBarFillsFromItsMidpoint) {
    auto* bar = add(ProgressTimer::create(Sprite::createWithFile("quarters.png")), {100, 50});
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    // With the midpoint at the left and change along x only, 50 shows the left half. A value above
    // 100 counts as full, and one that is not a number as empty.
    for (const auto& [percentage, expected] : {std::pair{NAN, "...."}, {50.f, "r.b."}, {250.f, "rgbw"}}) {
        bar->setPercentage(percentage);
        capture();
        EXPECT_EQ(around(100, 50), expected);
    }
}

TEST_F(DrawingTest, ARenderTextureKeepsTheSceneAsItWas) {
    Sprite* original = addQuarters({40, 70});
    add(Sprite::create(renderToTexture(*scene, {200, 100})), {100, 50})->setFlippedY(true);
    // With the original gone, only the texture's copy can still show the quarters at this place.
    original->removeFromParent();
    step();
    capture();
    EXPECT_EQ(around(40, 70), "rgbw");
}

TEST_F(DrawingTest, ATiledMapPutsItsFirstRowOnTop) {
    sandbox.addResource("map.tmx",
                        R"(<map orientation="orthogonal" width="2" height="2" tilewidth="20" tileheight="20">
        <tileset firstgid="1" tilewidth="20" tileheight="20"><image source="quarters.png"/></tileset>
        <layer><data encoding="csv">4,3,0,2</data></layer></map>)");
    add(TileMap::create("map.tmx"));
    capture();
    // Numbering starts at 1 and runs along the rows of the picture: 1 is red, 2 green, 3 blue, 4
    // white, and 0 leaves the cell empty. The first row, 4 and 3, therefore reads "wb" on top,
    // above an empty cell and green.
    EXPECT_EQ(around(20, 20), "wb.g");
}

TEST_F(DrawingTest, AFadePassesThroughBlackAndAPageTurnUncoversFromTheRight) {
    const auto change = [this](Color color, Transition transition) {
        Scene* next = Scene::create();
        next->addChild(ColorLayer::create(color));
        director.replaceScene(next, transition);
    };
    // The steps add up from call to call, so 30, 15 and 15 cover the whole second of the fade. The
    // two points lie near the left and right edges.
    const auto after = [this](int steps) {
        step(steps);
        capture();
        return std::pair(at(2, 50), at(197, 50));
    };
    change(kRed, Transition::fade(1));
    EXPECT_EQ(after(30).first, kBlack);
    // The first half second fades out and the second fades in, so at three quarters red is at half
    // strength.
    EXPECT_NEAR(after(15).first.r, 128, 2);
    EXPECT_EQ(after(15).first, kRed);

    change(kGreen, Transition::pageTurnForward(1));
    // A quarter of the way on, the old red page still covers the left edge, while green already
    // shows at the right.
    EXPECT_EQ(after(15), std::pair(kRed, kGreen));
    EXPECT_EQ(after(45), std::pair(kGreen, kGreen));
    change(kBlue, Transition::pageTurnBackward(1));
    // Backwards, the new page comes in from the left, and after three quarters it has not yet
    // reached the right edge.
    EXPECT_EQ(after(45), std::pair(kBlue, kGreen));
}

TEST_F(DrawingTest, TrueTypeTextIsSetAtTheDisplaysResolutionInEveryAliasedFont) {
    for (const char* font : {"Arial", "Consolas", "fonts/Marker Felt.ttf"}) {
        auto* label = add(TrueTypeLabel::create("Level 10", font, 28.8f), {100, 50});
        DrawList list;
        director.draw(list, 3);
        ASSERT_EQ(list.batches().size(), 1U) << font;
        EXPECT_NEAR(label->contentSize().height, 34, 5);
        // The list is drawn at a scale of 3, so the texture should hold three pixels for each unit
        // of the label's width; text set at the plain size and enlarged would give only a third of
        // it.
        EXPECT_NEAR(list.batches()[0].texture->size().width / 3, label->contentSize().width, 3);
        // Taken away so that the next font is again alone in its single batch.
        label->removeFromParent();
    }
}

}  // namespace
}  // namespace engine
