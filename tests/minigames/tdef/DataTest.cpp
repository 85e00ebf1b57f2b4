// The tables, the wave files and the maps: sound, faulty and damaged at random.

#include "TowerDefenseTest.h"
#include "engine/io/Files.h"
#include "support/Mutations.h"

namespace tdef {
namespace {

using testing::ElementsAre;

// Adds to the fixture a way to read a packaged file and to run a check over many altered copies of
// it. The copies reach the game through `sandbox_`, so a test has to add one before the code under
// test reads that name.
class TdefDataTest : public TowerDefenseTest {
protected:
    static std::string packaged(const std::string& name) {
        return engine::files::read(support::packagedAssets() + "/" + name).value();
    }

    /// Calls `use` with each damaged copy in place of the file.
    void withDamaged(const std::string& name, const std::string& sound, const std::function<void()>& use) {
        // The level runs and is paused before the first copy goes in. A pause sets the time scale
        // to 0, so the `step()` after each copy can clean up without the level's own waves moving
        // on.
        startLevel(0);
        press("pause.png");
        support::forEachMutation(sound, [&](const std::string& damaged) {
            sandbox_.addResource(name, damaged);
            use();
            // Frees what was made.
            step();
            // Each copy starts with an empty log, so complaints about one do not pile up over the
            // whole run.
            log_.clear();
            engine::forgetMissingResources();
        });
    }
};

TEST_F(TdefDataTest, ARowIsTheFirstArrayOfItsNameWithElementsOfOneKind) {
    // The list {7} makes "7" the name of the row with index 0, which is why
    // `GetIntInfoVectorByID(0)` looks for "7" in the text.
    const auto read = [this](const std::string& text) {
        sandbox_.addResource("table.json", text);
        return Info::create({7}, "table.json").GetIntInfoVectorByID(0);
    };
    // "77" stands first to show that a name has to match as a whole, and the second "7" shows that
    // a repeated name does not replace the first: the result is {1, -2}, not {0} or {3}.
    EXPECT_EQ(read(R"({"77": [0], "7": [1, -2], "7": [3]})"), Row({1, -2}));
    // In turn: no text, an array at the top, an object left open, a number in place of an array, a
    // missing name, and numbers mixed with a string. All give an empty row.
    for (const char* text :
         {"", "[[1]]", R"({"7": [1])", R"({"7": 1})", R"({"8": [1]})", R"({"7": [1, "2"]})"}) {
        EXPECT_TRUE(read(text).empty()) << text;
    }
    // A parser that recursed once for each bracket could run out of stack on a million of them, so
    // this also checks that the depth of nesting is bounded.
    EXPECT_TRUE(read(std::string(1'000'000, '[')).empty());
}

TEST_F(TdefDataTest, AWavesGroupsAreReadFromTheRight) {
    using M = struct_monster;
    // After a leading 9, each digit of the first number is a type; the second number has one digit
    // for each group and the third has two. From the right, 912, 1 and 102 give type 2 on route 1
    // with count 02, then type 1 on route 0 with count 1. Digits that run out on the left count as
    // 0.
    EXPECT_THAT(decodeGroups(912, 1, 102).value(), ElementsAre(M{2, 1}, M{2, 1}, M{1, 0}));
    // Type 5 has the count 00 and adds nothing, while type 0 has the count 1, so a zero is a valid
    // type but also a valid count.
    EXPECT_THAT(decodeGroups(905, 0, 100).value(), ElementsAre(M{0, 0}));
    // The types need the leading 9 and at least one digit after it: 9 alone names no group, 12 and
    // 819 start with another digit, and -91 is negative.
    for (const int types : {0, 9, 12, 819, -91}) EXPECT_FALSE(decodeGroups(types, 0, 101)) << types;
}

TEST_F(TdefDataTest, AFaultyWaveIsLoggedAndSkipped) {
    // The first three rows fail as rows: too few elements, numbers in place of strings, and types
    // without the leading 9. The fourth decodes, but asks for monster type 7, which the monster
    // table cannot supply. The last sends its monsters along route 1, which has too few cells on
    // this map.
    const std::pair<std::string, std::string> kCases[] = {
        {R"(["91", "0"])", "row 0 cannot be used"},
        {"[91, 0, 1, 0]", "row 0 cannot be used"},
        {R"(["11", "0", "9", "0"])", "row 0 cannot be used"},
        {R"(["97", "0", "9", "0"])", "row 7 cannot be used"},
        {R"(["91", "1", "9", "0"])", "fewer than two cells"},
    };
    for (const auto& [row, complaint] : kCases) {
        // The second row is sound and final, and sends one monster along route 0, so the level can
        // still end.
        setWaves(R"("0": )" + row + R"(, "1": ["95", "0", "1", "1"])");
        log_.clear();
        startLevel(0);
        EXPECT_EQ(playOut(), State::Won) << row;
        // A level starts with 5 hit points and no tower is built. Exactly one is lost, to the
        // monster of the sound row, so the faulty row sent nobody.
        EXPECT_EQ(DataManager::hp_current, 4) << row;
        EXPECT_GT(log_.count(complaint), 0) << row;
    }
}

TEST_F(TdefDataTest, AWaveOfNoMonstersIsStillAnnounced) {
    setWaves(R"("0": ["95", "0", "00", "0"])");
    startLevel(0);
    // A wave is announced about 3 seconds after the start; the extra 0.2 is a margin.
    wait(3.2);
    EXPECT_TRUE(shows("tip0.png"));
}

TEST_F(TdefDataTest, ALevelWithNoFinalWaveEndsAfterItsLastRow) {
    setWaves(R"("0": ["95", "0", "1", "0"])");
    startLevel(0);
    // The only monster has arrived once one of the 5 hit points is gone, so what follows measures
    // just the time from there to the end.
    ASSERT_TRUE(waitUntil([] { return DataManager::hp_current == 4; }, 60));
    // The limit is about one gap between waves. A game that sat through a gap for each absent row
    // would run past it.
    EXPECT_EQ(playOut(3.2), State::Won) << "the missing rows are not waited for";
    EXPECT_EQ(log_.count("no wave as final"), 1);
}

TEST_F(TdefDataTest, AFaultyTowerRowCostsNeitherMoneyNorTheOldTower) {
    // The row for type 0 is usable and the one for type 1 has a single element, so the first
    // purchase works and the replacement has to be refused.
    sandbox_.addResource("Info/ammo.json",
                         R"({"ammo_plasma": [0, 5, 900, 0, 1, 0, 0], "ammo_plasma_up": [0]})");
    startLevel(0);
    build(0, 0);
    // Taken after the first purchase, so that only the refused one can change it.
    const int money = DataManager::money_current;
    build(0, 1);
    EXPECT_TRUE(base(0).HasTower());
    EXPECT_EQ(DataManager::money_current, money);
    EXPECT_EQ(log_.count("Info/ammo.json: row 1 cannot be used"), 1);
}

TEST_F(TdefDataTest, ALevelThatCannotBePlayedEndsWithAWayOut) {
    const auto mapOf = [](const std::string& groups) {
        return R"(<map width="32" height="18" tilewidth="40" tileheight="40">)" + groups + "</map>";
    };
    // The order matters: the loop counts levels up from 1, and each case replaces a file of the
    // level with the same position. The faults are an empty map, a map without groups, a path
    // whose object has no attributes, and a wave file without rows.
    const std::pair<std::string, std::string> kCases[] = {
        {"Maps/map1.tmx", ""},
        {"Maps/map2.tmx", mapOf("")},
        {"Maps/map3.tmx", mapOf(R"(<objectgroup name="path"><object/></objectgroup>)")},
        {"Info/level4.json", "{}"},
    };
    int level = 1;
    for (const auto& [file, text] : kCases) {
        sandbox_.addResource(file, text);
        startLevel(level++);
        EXPECT_EQ(playOut(), State::Abandoned) << file;
        EXPECT_EQ(DataManager::num_win, 0);
        // The buttons of the end panel appear between 2.2 and 2.4 seconds after the end.
        wait(2.4);
        press("button_back.png");
        step(2);
        // Back leads to the first level, whose files were left alone, so play is possible again.
        EXPECT_EQ(game().state(), State::Playing);
    }
    engine::forgetMissingResources();
}

TEST_F(TdefDataTest, DamagedWaveFilesStillComeToAnEnd) {
    const Tables tables = Tables::LoadInfo(0);
    // The copies are made from the waves of level 5 but stand in for those of level 0, the level
    // that the tables were loaded for.
    withDamaged("Info/level0.json", packaged("Info/level5.json"), [&] {
        WaveSchedule waves(tables);
        for (int wave = 0; wave <= 9; ++wave) {
            // Four seconds are more than the gap before a wave, so each round can bring the next
            // one. The inner loop then takes its monsters one second at a time, and a schedule
            // that kept on sending them would hang here.
            waves.waitForWave(4);
            while (waves.waitForMonster(1)) {
            }
        }
        ASSERT_TRUE(waves.isOver());
    });
}

TEST_F(TdefDataTest, DamagedMapsGiveRoutesThatCanBeWalked) {
    int playable = 0;
    withDamaged("Maps/map4.tmx", packaged("Maps/map4.tmx"), [&] {
        const Board board = Board::initMap(*engine::Node::create(), 4);
        // A copy may be refused, but one that is accepted must have a route that can be walked to
        // its end.
        if (!board.isPlayable()) return;
        ++playable;
        Monster* monster = Monster::createByPath(board.route(0));
        // Two large moves for each cell of the route are a generous allowance. A monster still
        // short of its goal afterwards is stuck or going round in circles.
        for (std::size_t move = 0; move < 2 * board.route(0).size(); ++move) monster->moveByPath(10'000);
        ASSERT_TRUE(monster->IsDestination());
    });
    // Without this the test would also pass if every copy were refused and no route were ever
    // walked.
    EXPECT_GT(playable, 100);
}

class TdefDamagedTableTest : public TdefDataTest, public testing::WithParamInterface<std::string> {};

// Only the second row is kept, so that all of the damage falls on the row in use.
TEST_P(TdefDamagedTableTest, IsRejectedOrFightsWithoutHarm) {
    const std::string name = "Info/" + GetParam() + ".json";
    const std::string whole = packaged(name);
    // Cuts out the text between the first and the second "],". In {"a":[1],"b":[2],"c":[3]} the
    // start is 9 and the next "]," is at 15, so 15 + 1 - 9 = 7 characters give "b":[2]. The
    // packaged table needs a third row, since the cut relies on the comma after the second.
    const std::size_t start = whole.find("],") + 2;
    const std::string secondRow = whole.substr(start, whole.find("],", start) + 1 - start);

    const Tables tables = Tables::LoadInfo(0);
    int fights = 0;
    withDamaged(name, "{" + secondRow + "}", [&] {
        // Index 1 is the second row, the only one left in the altered table. Refusing it is a
        // valid outcome, so the fight is simply skipped.
        const auto monster = tables.monster(1);
        if (!monster || !tables.tower(1)) return;
        ++fights;
        // The counters are static, so money spent or earned in the last fight would otherwise
        // carry over into the bounds below.
        DataManager::initGame();
        engine::Node& layer = *engine::Node::create();
        Hud& hud = *findNode<Hud>();
        Battle battle(layer, hud);
        TowerShop(layer, tables, hud, battle).CreateTower(*TowerBase::create({1, 0}), 1);
        // The route runs along row 1, directly past the tower at {1, 0}, so that the two meet
        // within the 20 frames, 0.8 seconds in all.
        battle.CreateMonster(*monster, {{0, 1}, {3, 1}});
        for (int frame = 0; frame < 20; ++frame) battle.step(0.04F);
        // Play starts with 500 and the first kills pay 10 each, so with one monster 510 is the
        // most there can be. A cost below zero or above the money at hand would break one of the
        // bounds.
        ASSERT_THAT(DataManager::money_current, testing::AllOf(testing::Ge(0), testing::Le(510)));
    });
    EXPECT_GT(fights, 100);
}

// The table's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TowerDefense, TdefDamagedTableTest,
                         testing::Values("monster", "monster_file", "tower", "tower_file", "ammo",
                                         "ammo_file"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace tdef
