/*
 * Checks the prizes a shot can take in flight: stars, which appear by score or by the clock, and
 * birds, which follow paths read from a resource. The fixture supplies three star points and one
 * flight path, and setBirds writes the bird groups into level_, so it has to run before the level
 * is opened. Most tests then wait for a prize, send a ball through it and read the score, the star
 * map or the bird tally.
 */
#include "core/birds/BirdPathManager.h"
#include "modes/track/Birds.h"
#include "modes/track/BoardTest.h"
#include "modes/track/Shooter.h"
#include "modes/track/Stars.h"
#include "services/layout/Layout.h"

namespace vortle {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Prizes : public BoardTest {
protected:
    Prizes() {
        for (const int x : {100, 300, 500}) level_.addStarsPoint({x, 650});
        sandbox_.addResource("birdpath/paths.json", R"({"paths":[{"path_type":"across","path":[
            {"x":100,"y":770},{"x":200,"y":770},{"x":400,"y":770},{"x":600,"y":770}]}]})");
    }

    // The path manager is a singleton that outlives the test, so it is reset to keep these paths
    // out of the next one. The layer is stopped first.
    void TearDown() override {
        stop();
        *BirdPathManager::getInstance() = {};
    }

    void setBirds(int interval, const char* name, int rate, int count, int groupCount = 1) {
        BirdGroup group = BirdGroup::make(name);
        group.setBirdRate(rate);
        group.setBirdNums(count);
        BirdGroupJsonValueObject groups;
        groups.setBirdGroupInterval(interval);
        for (int added = 0; added < groupCount; ++added) groups.addBirdGroup(group);
        level_.setBirdGroupJsonValueObject(groups);
        *BirdPathManager::getInstance() = {};
    }

    // Takes an index from 0, while the collected-star map counts from 1. The result is null while
    // a star cannot be hit, which includes its flight in.
    const engine::Node* star(int index) const { return game_->stars()->hittable(index); }
    const std::vector<engine::Ref<Bird>>& birds() const { return game_->birds()->flying(); }

    void shootThrough(const engine::Node* prize) {
        // On null this leaves only the helper, before the pointer is used; the calling test goes
        // on.
        ASSERT_NE(prize, nullptr);
        shootUpAt(prize->position(), 'a');
        step(5);
    }
};

TEST_F(Prizes, StarsComeWithTheBarAndAreTakenOrBreak) {
    openWith("ab");
    game_->addScore({}, 2500);
    wait(1);
    EXPECT_EQ(star(0), nullptr);

    // Brings the score to 7501. The star taken below adds 300, which gives the 7801 checked later.
    // The other two can still be hit then, and are broken three seconds after that.
    game_->addScore({}, 5001);
    wait(0.6);
    EXPECT_EQ(star(0), nullptr) << "still flying in";
    wait(0.2);
    shootThrough(star(1));
    wait(8);
    EXPECT_EQ(game_->getScore(), 7801);
    EXPECT_NE(star(0)->position(), star(2)->position());

    wait(3);
    EXPECT_THAT(game_->getCollectStarMap(), ElementsAre(Pair(1, false), Pair(2, true), Pair(3, false)));
    EXPECT_EQ(game_->getStars(), 1);
    EXPECT_TRUE(shows("star_broken.png"));
}

TEST_F(Prizes, ChallengeStarsComeByTheClockAndAllThreeSpeedUpTheShots) {
    openWith("ab", GAME_MODE_CHALLENGE);
    wait(5);
    EXPECT_EQ(star(0), nullptr);
    for (int index = 0; index < kStarCount; ++index) {
        ASSERT_TRUE(waitUntil([&] { return star(index) != nullptr; }, 15));
        shootThrough(star(index));
    }
    EXPECT_EQ(game_->getStars(), 3);
    EXPECT_EQ(game_->getScore(), 0);

    // The reference keeps the ball alive after the shooter has let go of it, so that its velocity
    // can be read once the tap has fired it.
    const engine::Ref<Ball> ball = const_cast<Ball*>(game_->shooter().currentBall());
    game_->tap({320, 0});
    EXPECT_FLOAT_EQ(ball->velocity.length(), 2.25F * Layout::BUBBLE_VELOCITY);
    EXPECT_TRUE(shows("effect_shoot_acc_001.png"));
}

TEST_F(Prizes, ABirdTakesAHitForEachLifeAndFantasyTalliesIt) {
    setBirds(1, "bird_f", 1, 1);
    openWith("", GAME_MODE_FANTASY);
    // Bound by reference, so the same variable shows the tally after each hit. This bird needs
    // two: the first leaves its entry at 0, the second raises it to 1 and removes the bird.
    const auto& caught = static_cast<FantasyGameLayer*>(game_)->getBeiBuBird();
    ASSERT_TRUE(waitUntil([this] { return !birds().empty(); }));

    shootThrough(birds().front()->getBirdBody());
    EXPECT_THAT(caught, ElementsAre(Pair("bird_f", 0)));
    shootThrough(birds().front()->getBirdBody());
    EXPECT_THAT(caught, ElementsAre(Pair("bird_f", 1)));
    EXPECT_EQ(game_->getScore(), 300);
    EXPECT_TRUE(birds().empty());
}

TEST_F(Prizes, ABallThatHasHitAChainTakesNoBird) {
    setBirds(1, "bird_a", 1, 1);
    openWith("bcbc");
    ASSERT_EQ(birds().size(), 1U);
    shootUpAt(birds().front()->getBirdBody()->position() + engine::Vec2(0, 80), 'a');
    wait(0.5);
    EXPECT_EQ(chain().size(), 5);
    EXPECT_EQ(birds().size(), 1U);
}

TEST_F(Prizes, BirdsSetOffByTheirModesTiming) {
    struct Case {
        GameModes mode;
        int interval;
        int rate;
        std::size_t birdsAfterSixSeconds;
    };
    // Fantasy sends five birds with an interval of 4 and also with 0, so the interval does not
    // slow it, whereas 0 means no birds in Puzzle. A rate of 0 stops them in both modes.
    for (const Case flock : {Case{GAME_MODE_PUZZLE, 4, 1, 3}, Case{GAME_MODE_FANTASY, 4, 1, 5},
                             Case{GAME_MODE_PUZZLE, 0, 1, 0}, Case{GAME_MODE_FANTASY, 0, 1, 5},
                             Case{GAME_MODE_PUZZLE, 1, 0, 0}, Case{GAME_MODE_FANTASY, 1, 0, 0}}) {
        setBirds(flock.interval, "bird_a", flock.rate, 9);
        open(flock.mode);
        engine::wallclock::advance(0.25);  // Keeps the ticks clear of the turn of a second.
        wait(6.2);
        EXPECT_EQ(birds().size(), flock.birdsAfterSixSeconds) << flock.interval << ' ' << flock.rate;
    }
}

TEST_F(Prizes, EveryFlightPathIsUsedOnceAndOnlyFantasyThenMixesThemAgain) {
    sandbox_.addResource("birdpath/paths.json", R"({"paths":[
        {"path_type":"low","path":[{"x":0,"y":200},{"x":200,"y":200},{"x":400,"y":200},{"x":600,"y":200}]},
        {"path_type":"high","path":[{"x":0,"y":900},{"x":200,"y":900},{"x":400,"y":900},{"x":600,"y":900}]}]})");
    constexpr int kGroups = 8;
    setBirds(1, "bird_a", 1, 1, kGroups);
    for (const GameModes mode : {GAME_MODE_PUZZLE, GAME_MODE_FANTASY}) {
        open(mode);
        ASSERT_TRUE(waitUntil([this] { return birds().size() == kGroups; }));
        std::vector<bool> fliesHigh;
        for (const Bird* bird : birds()) fliesHigh.push_back(bird->getBirdBody()->position().y > 500);
        // The first two birds must use different paths. Puzzle then keeps to one path, so of eight
        // birds just one shares the first bird's height. Fantasy deals the paths again, which
        // brings that height back.
        EXPECT_NE(fliesHigh[0], fliesHigh[1]);
        EXPECT_EQ(std::ranges::count(fliesHigh, fliesHigh[0]) > 1, mode == GAME_MODE_FANTASY);
    }
}

}  // namespace
}  // namespace vortle
