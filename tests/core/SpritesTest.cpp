/*
 * Puts balls, birds, animations and praise words into a bare scene and checks them by picture
 * name, position and time. The fixture loads the layout, the game's images and the bird animations
 * once per test, since sprites are looked up by frame name. Birds are moved by explicit calls,
 * while their shrinking runs on scene time, so those tests mix both. The overlap test needs plain
 * boxes only.
 */
#include "core/balls/Ball.h"
#include "core/birds/Bird.h"
#include "core/birds/BirdAnimationFactory.h"
#include "core/path/Path.h"
#include "core/sprites/AnimationFactory.h"
#include "core/sprites/IntersectionUtil.h"
#include "core/sprites/SpriteFactory.h"
#include "services/assets/AssetsHelper.h"
#include "services/layout/Layout.h"
#include "support/SceneTest.h"

namespace vortle {
namespace {

using engine::Node;
using engine::Vec2;

class SpritesTest : public support::SceneTest {
protected:
    SpritesTest() {
        // Layout, scene and images have to be ready, in this order, before the bird animations are
        // built.
        Layout::init(kDesignSize.width, kDesignSize.height);
        startScene(engine::Scene::create);
        AssetsHelper::loadGameScene();
        BirdAnimationFactory::initAllBirdAnimationCache();
    }

    engine::Ref<Bird> launch(const std::string& kind, const Path& path) {
        engine::Ref<Bird> bird = engine::make<Bird>();
        bird->init(&driver().scene(), kind);
        bird->setBirdPath(&path);
        return bird;
    }

    static Node* box(Vec2 centre, engine::Size size, float rotation = 0) {
        Node* node = Node::create();
        // Anchored in the middle, so that the position is the centre and the box turns about it.
        node->setAnchor({0.5F, 0.5F});
        node->setContentSize(size);
        node->setPosition(centre);
        node->setRotation(rotation);
        return node;
    }

    // A member of the fixture, so it outlives the birds that are given its address.
    const Path shortFlight_{{{{100, 100}, 0}, {{102, 100}, 10}, {{104, 100}, 20}, {{106, 100}, 30}}};
};

TEST_F(SpritesTest, ABallShowsItsColourAndSkill) {
    EXPECT_EQ(Ball::randomBall(BUBBLE_TYPE_C, 0, 0)->pictureName(), "c_001.png");
    EXPECT_EQ(Ball::randomBall(BUBBLE_TYPE_LASER, 0, 0)->pictureName(), "laser.png");
    EXPECT_EQ(Ball::randomSkillBall(BUBBLE_SKILL_SLOWLY, BUBBLE_TYPE_G, 0, 0)->pictureName(), "g_slow.png");
    // This skill has no picture, and neither do values outside the enumerations: the name is empty
    // instead of wrong.
    EXPECT_EQ(Ball::randomSkillBall(BUBBLE_SKILL_COLOR, BUBBLE_TYPE_A, 0, 0)->pictureName(), "");
    EXPECT_EQ(Ball::randomSkillBall(BubbleSkills{-1}, BubbleTypes{99}, 0, 0)->pictureName(), "");
}

TEST_F(SpritesTest, ABallMovesAlongItsTrackAndItsFlight) {
    Ball* ball = Ball::randomBall(BUBBLE_TYPE_A, 0, 0);
    ball->setPathPosition({10, 10}, 3);
    ball->increasePathPosition({99, 99}, -5);
    // 3 - 5 = -2: the index may fall below 0, and the ball then keeps its position instead of
    // taking the new one.
    EXPECT_EQ(ball->pathIndex, -2);
    EXPECT_EQ(ball->position(), Vec2(10, 10));

    ball->setRadian(0, 1.25F);
    ball->updateShootBall(0.2F);
    // The step of 0.2 seconds counts as 0.05 at most, and the 1.25 is added to a base speed of 1,
    // which gives the factor 2.25.
    const float flown = 10 + 2.25F * Layout::BUBBLE_VELOCITY * 0.05F;
    EXPECT_FLOAT_EQ(ball->position().x, flown);
    ball->moveBall(40);
    EXPECT_FLOAT_EQ(ball->lazyPosition.x, flown - 3);
}

TEST_F(SpritesTest, AnimationsRunInTheirOrder) {
    const auto hole = AnimationFactory::createDieAnimation()->frames();
    ASSERT_EQ(hole.size(), 22U);
    EXPECT_EQ(hole[10]->name(), "die_011.png");
    // Eleven pictures run forwards and then backwards: 11 repeats 10, and 21 is the first again.
    EXPECT_EQ(hole[11], hole[10]);
    EXPECT_EQ(hole[21], hole[0]);

    const auto* backward = AnimationFactory::createBallReverseRotate(BUBBLE_TYPE_E, 0.1F);
    EXPECT_EQ(backward->frames().front()->name(), "e_015.png");
    // The reverse rotation adds 0.03 to the delay that was asked for.
    EXPECT_FLOAT_EQ(backward->delayPerFrame(), 0.13F);
    // A format without a comma yields an empty animation, not a null pointer.
    EXPECT_TRUE(AnimationFactory::createWithFormat("no comma", 1, false)->frames().empty());
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

TEST_F(SpritesTest, PraiseFollowsTheNumberOfBalls) {
    // Fewer than five balls earn no praise. The pairs below probe where the word changes, and at
    // 20 it is back to the first.
    EXPECT_EQ(SpriteFactory::productPraiseWord(4), nullptr);
    EXPECT_EQ(SpriteFactory::LaserPraiseWord(0)->pictureName(), "amazing.png");
    for (const auto& [balls, word] : {std::pair{5, "amazing.png"},
                                      {7, "cool.png"},
                                      {8, "good.png"},
                                      {19, "awesome.png"},
                                      {20, "amazing.png"}}) {
        EXPECT_EQ(SpriteFactory::productPraiseWord(balls)->pictureName(), word);
    }
}

TEST_F(SpritesTest, ABirdThatCannotGlideFlapsOn) {
    using Birds = BirdAnimationFactory;
    // Without gliding pictures of its own, the bird gets the same frames as for flapping.
    EXPECT_EQ(Birds::getAnimationHuaXiangByName("bird_a")->frames(),
              Birds::createBirdAFeiXiangAni()->frames());

    const auto* glide = Birds::getAnimationHuaXiangByName("bird_h");
    EXPECT_EQ(glide->frames().back()->name(), "bird_h_huaxiang_002.png");
    EXPECT_FLOAT_EQ(glide->delayPerFrame(), 0.4F);
    EXPECT_EQ(Birds::getAnimationBeiBuByName("bird_i")->frames().back()->name(), "bird_i_beibu_004.png");
    // Here there is no substitute, so callers have to expect null.
    EXPECT_EQ(Birds::getAnimationBeiBuByName("bird_j"), nullptr);
}

TEST_F(SpritesTest, ABirdShrinksAwayOnceAtThePointBeforeTheLast) {
    const auto bird = launch("bird_f", shortFlight_);
    // Five moves on a path of four points: the bird stops at the third, (104, 100), and takes its
    // badge off.
    for (int move = 0; move < 5; ++move) bird->updateMove();
    EXPECT_EQ(bird->getBirdBody()->position(), Vec2(104, 100));
    EXPECT_FALSE(shows("two_life_2.png"));

    wait(0.2);
    // Another move during the shrinking must not restart it. A restarted one would not be over
    // after the 0.15 seconds below, as 0.2 were not enough the first time.
    bird->updateMove();
    EXPECT_FALSE(bird->isOutOfScreen());
    wait(0.15);
    EXPECT_TRUE(bird->isOutOfScreen());
    EXPECT_TRUE(driver().scene().children().empty());
}

TEST_F(SpritesTest, ABirdsBadgeCountsDownAndACaughtBodyOutlivesIt) {
    auto bird = launch("bird_h", shortFlight_);
    EXPECT_TRUE(shows("three_life_3.png"));
    EXPECT_EQ(bird->minusLifeLen(), 2);
    // Losing a life changes the number alone; the badge follows with this call.
    bird->updateLifeInfoSprite(&driver().scene());
    EXPECT_TRUE(shows("three_life_2.png"));
    EXPECT_FALSE(shows("three_life_3.png"));

    // From here on the body stays in the scene without its bird.
    const Node* body = bird->releaseBody();
    bird = nullptr;
    // The result is not kept, so this bird goes at once and takes its body and badge along. That
    // leaves the released body as the one child.
    launch("bird_h", shortFlight_);
    step();
    ASSERT_EQ(driver().scene().children().size(), 1U);
    EXPECT_EQ(driver().scene().children()[0].get(), body);
}

TEST_F(SpritesTest, OverlapGoesByTheTurnedRectangles) {
    const Node* ball = box({0, 0}, {48, 48});
    const std::pair<const Node*, bool> cases[] = {
        {box({48, 0}, {48, 48}), true},       {box({49, 0}, {48, 48}), false},
        {box({60, 60}, {10, 600}, 45), true}, {box({60, -60}, {10, 600}, 45), false},
        {box({20, 0}, {0, 0}), true},         {box({30, 0}, {0, 0}), false},
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(IntersectionUtil::IsNodeOverlapsToNode(ball, other), overlaps);
        // The answer must not depend on which node comes first.
        EXPECT_EQ(IntersectionUtil::IsNodeOverlapsToNode(other, ball), overlaps);
    }
}

}  // namespace
}  // namespace vortle
