// The rules of walking, shooting and being hit, with no level around them.

#include <span>

#include "TowerDefenseTest.h"
#include "engine/audio/Audio.h"
#include "minigames/tdef/play/Battle.h"

namespace tdef {
namespace {

constexpr float kFrame = 1.0F / 60;
const Route kStraight{{0, 0}, {10, 0}};

// A position in pixels is cut down to the corner of its 40 px cell, and slightly below zero it
// becomes 0 rather than -40.
static_assert(Pos(79.9F, 40.0F).point() == engine::Vec2(40, 40));
static_assert(Pos(39.9F, -0.5F).point() == engine::Vec2(0, 0));

// Builds a battle of its own on a bare layer, so that time passes in it only when a test calls
// fight or step. Monsters and towers are added by hand, with just the values a test needs.
class TdefBattleTest : public TowerDefenseTest {
protected:
    void SetUp() override {
        startLevel(0);
        layer_ = engine::Node::create();
        hud_ = engine::make<Hud>();
        battle_.emplace(*layer_, *hud_);
    }

    /// A monster that stands still at the cell, 68 px square.
    engine::Ref<Monster> addMonster(Pos cell, int hp) {
        MonsterKind kind = tables_.monster(1).value();
        // The first value is the speed and the second the hit points.
        kind.values = {0, hp};
        battle_->CreateMonster(kind, {cell, {30, 30}});
        Monster* last = nullptr;
        for (engine::Node* child : layer_->children()) {
            if (auto* monster = dynamic_cast<Monster*>(child)) last = monster;
        }
        // The newest child is the monster just created. The returned reference keeps it alive, so
        // its hit points can be read after the battle has removed it.
        return last;
    }

    /// A tower at the origin that fires every two seconds.
    void addTower(const Row& ammo, int soundType = 0) {
        Tower* tower = Tower::create();
        tower->SetType(soundType);
        tower->BindAmmoByInfo(ammo, tables_.tower(0)->ammoFile);
        battle_->addTower(tower);
    }

    void fight(float seconds) {
        // The time is multiplied out instead of summed up, so rounding does not build up over many
        // frames.
        for (int frame = 0; frame * kFrame < seconds; ++frame) battle_->step(kFrame);
    }

    Tables tables_ = Tables::LoadInfo(0);
    engine::Ref<engine::Node> layer_;
    engine::Ref<Hud> hud_;
    // Declared last and so destroyed first, while the layer and the panel it was built on still
    // exist.
    std::optional<Battle> battle_;
};

TEST_F(TdefBattleTest, AFrozenMonsterWalksAtHalfSpeedUntilItThaws) {
    Monster* monster = Monster::createByPath(kStraight);
    monster->SetValuesByInfo({75, 80});
    monster->SetFrozen(1);
    // Half of 75 is 37 in whole numbers. The second step still starts frozen and adds 37 again,
    // and the third adds the full 75.
    for (const float x : {37, 74, 149}) {
        monster->moveByPath(1);
        EXPECT_FLOAT_EQ(monster->position().x, x);
    }
}

TEST_F(TdefBattleTest, AMonsterArrivesHoweverFastItIs) {
    // The path is 40 + 80 = 120 px long, and speed 100 covers 150 px in 90 frames. Speed 99999
    // would pass the whole path in a single frame and must still stop at its end.
    for (const int speed : {100, 99999}) {
        Monster* monster = Monster::createByPath({{0, 0}, {1, 0}, {1, 2}});
        monster->SetValuesByInfo({speed, 80});
        for (int frame = 0; frame < 90; ++frame) monster->moveByPath(kFrame);
        EXPECT_TRUE(monster->IsDestination());
        EXPECT_FALSE(monster->GetActive());
        EXPECT_LE(monster->position().distanceTo({40, 80}), 5);
    }
}

TEST_F(TdefBattleTest, TheBarShrinksTowardItsLeftEnd) {
    const auto monster = addMonster({0, 0}, 80);
    monster->TakeDamage(30);
    const engine::Node& bar = *monster->children()[1];
    EXPECT_FLOAT_EQ(bar.contentSize().width * bar.scaleX(), 50);
    // The full bar is 80 wide around 0, with its left end at -40. At a width of 50 the centre has
    // to move to -15 to keep that end in place.
    EXPECT_FLOAT_EQ(bar.position().x, -15);
}

TEST_F(TdefBattleTest, TwoDeadlyHitsInOneFrameAreOneKill) {
    const auto monster = addMonster({3, 0}, 80);
    addTower({0, 200, 600, 0, 1, 0, 0});
    // Both towers load for the same time, so both shots reach the monster together, and each alone
    // would kill it.
    addTower({0, 200, 600, 0, 1, 0, 0});
    fight(3);
    EXPECT_EQ(monster->hp(), 0);
    EXPECT_EQ(DataManager::num_kill, 1);
    EXPECT_EQ(DataManager::money_current, 510);
    // A second kill would pay the reward again and count a monster that is no longer there.
    EXPECT_EQ(DataManager::num_monster, 0);
    fight(3.1F);
    EXPECT_TRUE(layer_->children().empty()) << "the shots and the puff are gone too";
}

TEST_F(TdefBattleTest, ATowerLoadsOnlyWhileAMonsterIsInRange) {
    addMonster({8, 0}, 80);
    addTower({0, 10, 600, 0, 1, 0, 0}, 4);
    // Five seconds would be enough for two shots, but cell 8 is out of range. Had the tower loaded
    // meanwhile, it would fire as soon as the next monster stands in cell 7.
    fight(5);
    addMonster({7, 0}, 80);
    for (int half = 1; half <= 5; ++half) {
        // Checked before each step, so even after four steps, a full 2 s, no shot has been fired.
        // The fifth fires it.
        EXPECT_EQ(engine::audio::timesPlayed("Audio/fire.wav"), 0);
        battle_->step(0.5F);
    }
    EXPECT_EQ(engine::audio::timesPlayed("Audio/fire.wav"), 1);
}

TEST_F(TdefBattleTest, AShotHitsOnlyTheFirstOfTwoButAWaveHurtsAllItPasses) {
    const auto first = addMonster({3, 0}, 500);
    const auto second = addMonster({3, 0}, 500);
    const auto aside = addMonster({3, 3}, 500);
    addTower({0, 10, 600, 0, 1, 0, 0});
    fight(3);
    EXPECT_EQ(first->hp(), 490);
    EXPECT_EQ(second->hp(), 500);

    // The wave is within reach for 100 frames, and about one in five of those hurts.
    addTower({0, 1, 60, 0, 4, 1, 100});
    fight(4);
    // About 20 hits of 1 are expected, and the wide limits allow for chance. The first tower goes
    // on firing, but its shots stop at the first monster and do not disturb this count.
    EXPECT_THAT(second->hp(), testing::AllOf(testing::Lt(495), testing::Gt(450)));
    EXPECT_EQ(aside->hp(), 500);
}

TEST_F(TdefBattleTest, IceSlowsTheMonsterItHitsAndFireDoesNot) {
    const auto monster = addMonster({3, 0}, 80);
    // Fire has to come first, because the towers stay: an ice tower from the first round would go
    // on slowing the monster in the second.
    for (const auto& [effect, pace] : {std::pair(HitEffect::Fire, 100), {HitEffect::Ice, 50}}) {
        monster->SetValuesByInfo({0, 80});
        addTower({0, 1, 600, static_cast<int>(effect), 1, 0, 0});
        // Two seconds for loading and a little for the flight, so the effect is still fresh when
        // the pace is measured.
        fight(2.3F);
        monster->SetValuesByInfo({100, 80});
        const engine::Vec2 before = monster->position();
        monster->moveByPath(0.1F);
        EXPECT_NEAR(monster->position().distanceTo(before), pace * 0.1, 0.01);
    }
}

TEST_F(TdefBattleTest, LingeringAmmoOutlastsItsHitsAndWeakensToOne) {
    Ammo* ammo = Ammo::create({});
    ammo->SetValuesByInfo({1, 4, 10, 0, 20, 0, 0});
    std::vector<int> hits;
    for (int frame = 0; frame < 6000; ++frame) {
        ASSERT_TRUE(ammo->coled());
        // GetDamage returns 0 on most calls and changes the ammo on a hit, so it is called just
        // once per frame.
        if (const int damage = ammo->GetDamage()) hits.push_back(damage);
    }
    ASSERT_NEAR(hits.size(), 100, 40);
    // The damage of 4 drops by one before each hit is reported and stops at 1. The check above
    // makes sure that there are four hits to look at.
    EXPECT_THAT(std::span(hits).first(4), testing::ElementsAre(3, 2, 1, 1));

    ammo->updateAmmo(15);
    EXPECT_TRUE(ammo->GetActive());
    ammo->updateAmmo(kFrame);
    EXPECT_FALSE(ammo->coled()) << "no flight is longer than 15 s";
}

}  // namespace
}  // namespace tdef
