/*
 * Builds a level on straight tracks and lets tests place chains by letter, shoot at chosen points
 * and read back what is left. The track data is stored first, opening a layer reads it, and the
 * chain is laid once the usual one has rolled in. Shots enter through the same clearing and shot
 * objects as the game's own, so hits, insertions and matches are worked out by the real code.
 */
#include "modes/track/BoardTest.h"

#include "modes/track/Clearing.h"
#include "modes/track/Dealer.h"
#include "modes/track/Measures.h"
#include "modes/track/Shots.h"
#include "services/assets/AssetsHelper.h"

namespace vortle {

namespace {

constexpr int kPathId = 9000;

// Counts on from the first colour: 'a' gives type A and 'c' the type two above it. Letters are not
// checked, so they have to stay within the colours.
BubbleTypes colourOf(char letter) {
    return static_cast<BubbleTypes>(BUBBLE_TYPE_A + letter - 'a');
}

}  // namespace

BoardTest::BoardTest() {
    level_.setId(1);
    level_.setPathId(kPathId);
    level_.setSpeed(40);
    level_.setLevelScore(10'000);
    level_.addShooter(kShooter + engine::Vec2(-70, 70));
    // The level deals only F and G, half each over 1 to 100, so its own balls do not match the
    // letters a to e that tests lay.
    level_.addBubbleProbability(BubbleProbability::make(BUBBLE_TYPE_F, 1, 50));
    level_.addBubbleProbability(BubbleProbability::make(BUBBLE_TYPE_G, 51, 100));
    setTracks({1500});
}

// Takes effect at the next opening, so it has to be called before that.
void BoardTest::setTracks(const std::vector<int>& lengths) {
    std::string paths;
    for (int number = 1; const int length : lengths) {
        // Tracks lie 200 apart: the first at y = 800, the second at 1000.
        const int y = static_cast<int>(kTrackY) + 200 * (number - 1);
        const auto point = [y](int x) { return engine::format(R"({"x":%d,"y":%d})", x, y); };
        // For a length of 1500 the points lie at x = 0, 750, 2250 and 3000; at two units per path
        // index that makes 1500 indices.
        paths += engine::format(R"(%s{"path_type":"path%d","path":[%s,%s,%s,%s]})", number > 1 ? "," : "",
                                number, point(0).c_str(), point(length / 2).c_str(),
                                point(3 * length / 2).c_str(), point(2 * length).c_str());
        ++number;
    }
    sandbox_.addResource(engine::format("paths/%d.json", kPathId), R"({"paths":[)" + paths + "]}");
}

TrackLayer* BoardTest::makeLayer(GameModes mode, const Level& level) {
    switch (mode) {
        case GAME_MODE_ARCADE: return ArcadeGameLayer::create(level);
        case GAME_MODE_FANTASY: return FantasyGameLayer::create(level);
        case GAME_MODE_CHALLENGE: return ChallengeGameLayer::create(level);
        default: return PuzzleGameLayer::create(level);
    }
}

void BoardTest::open(GameModes mode) {
    stop();
    timesReportedCleared_ = 0;
    startScene([this, mode] {
        // The layout has to be set and the pictures loaded before the layer is made.
        Layout::init(kDesignSize.width, kDesignSize.height);
        AssetsHelper::loadGameScene();
        engine::Scene* scene = engine::Scene::create();
        game_ = makeLayer(mode, level_);
        scene->addChild(game_);
        // A refused level leaves no layer to report to the test, and the tests can see that from
        // the null pointer.
        if (game_) game_->bridge().setScene(this);
        return scene;
    });
}

void BoardTest::finishRollIn() {
    ASSERT_TRUE(waitUntil([this] { return !game_->getIsRollIn(); }));
}

void BoardTest::openWith(std::string_view chain, GameModes mode) {
    open(mode);
    finishRollIn();
    // Holds the drivers before the chain is laid, so that it stays where it was put. Tests that
    // need movement resume play themselves.
    game_->pausePlay();
    lay(chain);
}

// Replaces the whole chain; an empty string just clears the track.
void BoardTest::lay(std::string_view letters, int firstIndex, int number) const {
    Chain& balls = chain(number);
    while (!balls.empty()) {
        balls.head().removeFromParent();
        balls.remove(&balls.head());
    }
    for (int index = firstIndex; const char letter : letters) {
        if (letter != ' ') {
            Ball* ball = Dealer::makeBall({colourOf(letter)}, {});
            balls.insert(ball, index);
            ball->attachToNode(&game_->ballNode(), kBallZ);
        }
        // A blank moves the index on as well. With spacing s, "ab c" from 48 puts its balls at 48,
        // 48 + s and 48 + 3s.
        index += kBallSpacing;
    }
}

// Gaps are not shown: a chain laid as "abc de" reads back as "abcde".
std::string BoardTest::letters(int number) const {
    std::string text;
    for (const Ball* ball : chain(number).balls()) text += colourLetter(ball->bubbleType);
    return text;
}

std::vector<int> BoardTest::indices(int number) const {
    std::vector<int> all;
    for (const Ball* ball : chain(number).balls()) all.push_back(ball->pathIndex);
    return all;
}

int BoardTest::headTravel(double seconds) {
    // The chain must not be empty, and the head must stay the same ball throughout, or the
    // difference would compare two balls.
    const int before = chain().head().pathIndex;
    wait(seconds);
    return chain().head().pathIndex - before;
}

void BoardTest::shootUpAt(engine::Vec2 point, char colour) const {
    // The ball starts 80 units below its target and flies straight up, at an angle of pi / 2.
    Ball* ball = Dealer::makeBall({colourOf(colour)}, point - engine::Vec2(0, 80));
    ball->setRadian(engine::kPi / 2);
    ball->attachToNode(&game_->ballNode(), kBallZ);
    game_->clearing().beginShot();
    game_->shots().add(*ball);
}

void BoardTest::insertAfter(int element, char colour) {
    // 16 units to the right are 8 path indices towards the head, so the ball strikes the front
    // half of the element and goes in ahead of it.
    shootUpAt(chain()[element].position() + engine::Vec2(16, 0), colour);
    // Waiting only for the slide to be over would succeed at once, while the ball is still in
    // flight.
    ASSERT_TRUE(waitUntil([this] { return track().inserter().isSliding(); }, 1));
    ASSERT_TRUE(waitUntil([this] { return !track().inserter().isSliding(); }, 1));
}

void BoardTest::fireLaserAt(engine::Vec2 point) {
    game_->state().laserPending = true;
    // Gives the layer a frame with the flag set before the tap.
    step();
    game_->tap(point);
}

}  // namespace vortle
