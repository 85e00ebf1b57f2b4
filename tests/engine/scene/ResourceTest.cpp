/*
 * Loads pictures, sheets, fonts, particles and maps from small texts placed in the sandbox, and
 * checks what they measure and draw, how long the caches keep them and how they bear damage.
 * Sprites and labels go into the scene, and drawn() turns the scene into a vertex list to inspect.
 * The caches are shared instances, so tests that count or reuse what they hold must empty them
 * explicitly. Vertex y grows downwards, unlike scene y.
 */
#include "StageTest.h"
#include "engine/base/Random.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "engine/text/BitmapLabel.h"
#include "support/Mutations.h"

namespace engine {
namespace {

// The frames are laid out for the 4 x 4 page. Only c is trimmed, with a larger source size and an
// offset, so it exercises the placement arithmetic.
const std::string kSheet = R"(<plist><dict><key>frames</key><dict>
  <key>a</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict>
  <key>b</key><dict><key>frame</key><string>{{2,0},{2,2}}</string></dict>
  <key>c</key><dict><key>frame</key><string>{{0,2},{2,2}}</string>
    <key>sourceSize</key><string>{6,4}</string><key>offset</key><string>{2,-1}</string></dict>
</dict></dict></plist>)";

const std::string kFont = R"(common lineHeight=10 base=8
page id=0 file="page.png"
char id=65 x=0 y=0 width=2 height=2 xoffset=1 yoffset=3 xadvance=5
char id=215 x=2 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=7
kerning first=65 second=65 amount=-1
)";

// The angle varies, which calls for random numbers, but no speed is given, so particles stay where
// they are born.
const std::string kParticles = R"(<plist><dict>
  <key>maxParticles</key><integer>10</integer><key>duration</key><real>0.5</real>
  <key>lifespan</key><real>1</real><key>angleVariance</key><real>180</real>
  <key>startSize</key><real>2</real><key>endSize</key><real>2</real>
  <key>startColor</key><string>{1,1,1,1}</string><key>endColor</key><string>{1,1,1,1}</string>
  <key>texture</key><string>page.png</string></dict></plist>)";

// With every key, so that damage reaches all of the arithmetic.
const std::string kBusyParticles = R"(<plist><dict>
  <key>maxParticles</key><integer>10</integer><key>duration</key><real>0.1</real>
  <key>emissionRate</key><real>90</real><key>additive</key><true/><key>texture</key><string>page.png</string>
  <key>lifespan</key><real>1</real><key>lifespanVariance</key><real>1</real>
  <key>angle</key><real>90</real><key>speed</key><real>9</real><key>speedVariance</key><real>9</real>
  <key>radialAcceleration</key><real>5</real><key>tangentialAcceleration</key><real>5</real>
  <key>startSize</key><real>2</real><key>endSize</key><real>4</real>
  <key>startSpin</key><real>1</real><key>endSpin</key><real>90</real>
  <key>gravity</key><string>{0,-9}</string><key>positionVariance</key><string>{0,3}</string>
  <key>startColor</key><string>{1,1,1,1}</string><key>startColorVariance</key><string>{1,0,0,0}</string>
  <key>endColor</key><string>{0,0,0,0}</string></dict></plist>)";

// The first tileset cuts the 4 x 4 page into numbers 1 to 4, so 5 is the first tile of the second,
// which adds spacing and a margin to the arithmetic.
const std::string kMap = R"(<map width="2" height="2" tilewidth="2" tileheight="2">
  <tileset firstgid="1" tilewidth="2" tileheight="2"><image source="page.png"/></tileset>
  <tileset firstgid="5" tilewidth="1" tileheight="1" spacing="1" margin="1"><image source="page.png"/></tileset>
  <layer opacity="0.5"><data encoding="csv">1,4,0,5</data></layer></map>)";

class ResourceTest : public StageTest {
protected:
    ResourceTest() {
        addImage("page.png", 4, std::vector<Color>(16));
        sandbox.addResource("sheet.plist", kSheet);
        sandbox.addResource("font.fnt", kFont);
        sandbox.addResource("particles.plist", kParticles);
    }

    void purge() {
        // Frames go before textures, so that a texture held only by unused frames can go in the
        // same purge.
        frames.removeUnused();
        TextureCache::instance().removeUnused();
        step();
    }

    const DrawList& drawn() {
        director.draw(list);
        return list;
    }

    SpriteFrameCache& frames = SpriteFrameCache::instance();
    DrawList list;
};

TEST_F(ResourceTest, ADensePictureStandsInForAnAbsentOneAndMeasuresTheSame) {
    // Eight pixels at @2x measure 4. The 3 x 3 picture at @3x would measure 1, so the size of 4
    // for "page.png" shows that the plain picture wins when it exists. Both hold PNG data in spite
    // of their names.
    addImage("fine.png@2x.webp", 8, std::vector<Color>(64));
    addImage("page.png@3x.webp", 3, std::vector<Color>(9));
    EXPECT_EQ(Sprite::createWithFile("fine.png")->contentSize(), Size(4, 4));
    EXPECT_EQ(Sprite::createWithFile("page.png")->contentSize(), Size(4, 4));

    ASSERT_TRUE(frames.addSheet("sheet.plist", "fine.png"));
    add(Sprite::createWithFrameName("b"), {10, 10});
    // Frame b covers x 2 to 4 and y 0 to 2 of a sheet that measures 4 x 4. The first vertex is its
    // lower left corner, (2, 2), or 0.5 of the sheet each way, whatever the density.
    EXPECT_THAT(drawn().vertices().front().texturePoint, IsAt(0.5f, 0.5f));
}

TEST_F(ResourceTest, APurgeSparesWhatIsUsedAndAddingTheSheetRestoresTheRest) {
    ASSERT_TRUE(frames.addSheet("sheet.plist", "page.png"));
    add(Sprite::createWithFrameName("a"));
    // The animation is all that holds b, as no sprite shows it.
    AnimationCache::instance().add("blink", Animation::create({frames.find("b")}, 1));
    purge();
    EXPECT_TRUE(frames.contains("a") && frames.contains("b"));
    EXPECT_FALSE(frames.contains("c"));

    frames.addSheet("sheet.plist", "page.png");
    // The 2 x 2 picture is centred in its 6 x 4 source at (3, 2), then shifted by (2, -1) to (5,
    // 1), which puts its corner at (4, 0). The texture is still in use, so adding the sheet again
    // must not load a second one.
    EXPECT_EQ(frames.find("c")->bounds(), Rect(4, 0, 2, 2));
    EXPECT_EQ(Texture::count(), 1U);

    scene->removeAllChildren();
    AnimationCache::instance().clear();
    step();
    purge();
    EXPECT_EQ(Texture::count(), 0U);
}

TEST_F(ResourceTest, WhatIsMissingIsLoggedOnceCountedAndDrawsNothing) {
    // Only the start of a PNG signature, so the resource exists but cannot be decoded.
    sandbox.addResource("torn.png", "\x89PNG");
    for (int i = 0; i < 2; ++i) {
        add(Sprite::createWithFrameName("absent"), {50, 50});
        add(Sprite::createWithFile("torn.png"), {50, 50});
        add(BitmapLabel::create("A", "absent.fnt"), {50, 50});
        // A well-formed plist without particle settings has to count as missing too.
        add(ParticleSystem::create("sheet.plist"), {50, 50});
    }
    step(10);
    EXPECT_THAT(missingResources(), testing::ElementsAre("absent", "absent.fnt", "sheet.plist", "torn.png"));
    EXPECT_EQ(log.count("torn.png"), 1);
    EXPECT_TRUE(drawn().batches().empty());
}

TEST_F(ResourceTest, ABitmapLabelFollowsAdvancesKerningAndLines) {
    auto* label = add(BitmapLabel::create("AA×\nA", "font.fnt"), {50, 50});
    // The first line is 5 - 1 + 5 + 7 = 16 wide, with the kerning between the two A's, and two
    // lines of 10 make 20.
    EXPECT_EQ(label->contentSize(), Size(16, 20));
    ASSERT_EQ(drawn().vertices().size(), 16U);
    // The label's left edge is at 42 and its top at 40, counted downwards. Vertex 4 opens the
    // second glyph: advance 5 less kerning 1, plus xoffset 1, and yoffset 3 plus height 2 for the
    // lower edge.
    EXPECT_THAT(list.vertices()[4].position, IsAt(42 + 4 + 1, 40 + 3 + 2));
    EXPECT_EQ(list.batches().size(), 1U);
}

TEST_F(ResourceTest, ParticlesTrailEndAndLeaveTheGamesRandomNumbersAlone) {
    random::seed(1);
    const int expected = random::next();
    random::seed(1);

    // The Ref keeps the system alive after it removes itself, so its parent can still be read.
    const Ref system = add(ParticleSystem::create("particles.plist"), {20, 50});
    system->setRemoveWhenDone(true);
    step(15);
    system->setPosition({120, 50});
    step(20);
    EXPECT_FALSE(system->isEmitting());
    // After 35 steps emission has passed its 0.5 seconds, but the first particle, with a lifespan
    // of 1, still lives. It stays around (20, 50), where it was born, while the last one is around
    // (120, 50).
    EXPECT_THAT(drawn().vertices().front().position, IsAt(19, 51));
    EXPECT_THAT(list.vertices().back().position, IsAt(119, 49));
    // 95 steps are 1.58 seconds, past the 1.5 at which the last possible particle dies.
    step(60);
    EXPECT_EQ(system->parent(), nullptr);
    EXPECT_EQ(random::next(), expected);
}

TEST_F(ResourceTest, NoDamagedSheetFontParticleFileOrMapDoesHarm) {
    const auto survives = [this](const std::string& sound, const std::function<Node*()>& load) {
        int drawnCount = 0;
        support::forEachMutation(sound, [&](const std::string& damaged) {
            sandbox.addResource("damaged", damaged);
            if (Node* node = load()) add(node, {50, 50});
            step(8);
            for (const DrawList::Vertex& vertex : drawn().vertices()) {
                // A NaN or an infinity in any of the four numbers carries through the sums, so one
                // check covers them all.
                const Vec2 sum = vertex.position + vertex.texturePoint;
                ASSERT_TRUE(std::isfinite(sum.x + sum.y)) << damaged;
            }
            drawnCount += list.vertices().empty() ? 0 : 1;
            scene->removeAllChildren();
            // Every variant is loaded under the same name, so without clearing the caches the next
            // round could get the previous result.
            frames.clear();
            BitmapFont::clearCache();
        });
        // Guards the test itself: if nearly every variant were rejected while parsing, the drawing
        // arithmetic would go untested.
        EXPECT_GT(drawnCount, 1000) << "Too little damage got past the parser: " << sound;
    };
    survives(kSheet, [this] {
        frames.addSheet("damaged", "page.png");
        return Sprite::createWithFrameName("c");
    });
    survives(kFont, [] { return BitmapLabel::create("AA×", "damaged"); });
    survives(kBusyParticles, [] { return ParticleSystem::create("damaged"); });
    survives(kMap, [] { return TileMap::create("damaged"); });
}

}  // namespace
}  // namespace engine
