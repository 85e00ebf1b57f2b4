/*
 * Feeds thousands of damaged saved games to the arcade mode and expects that none makes it throw.
 * Each input is written to the store, opened as a scene, played briefly and saved again, so that
 * both the reader and the writer meet the damaged state. The inputs are divided among several test
 * instances by their number.
 */
#include <sstream>

#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "services/navigation/Navigation.h"
#include "soak/SoakTest.h"
#include "support/Mutations.h"

namespace soak {
namespace {

constexpr int kInputs = 10'000;
constexpr int kShards = 4;
constexpr int kInputsInShard = kInputs / kShards;

// The order matches the four numbers on the first line of the saved game: 2 is play_live and 40 is
// arcade_current_bar.
constexpr std::array kRunKeys{"play_live", "arcade_current_score", "arcade_current_level_score",
                              "arcade_current_bar"};
/// The values of those keys, and then the saved level.
constexpr auto kSavedGame = R"(2 52000 1500 40
{"comb_count":1,"current_ball":{"skill_type":2,"type":1},"expend_time":37,"level_id":48,"map":[{"balls":[
{"pos":75,"positionX":4.0,"positionY":5.0,"skill_type":3,"type":5},{"skill_type":0,"type":5},
{"skill_type":5,"type":2},{"skill_type":1,"type":2}],"pathType":"path1"},{"balls":[{"skill_type":4,"type":1},
{"skill_type":2,"type":7}],"pathType":"path2"}],"next_ball":{"skill_type":0,"type":3},"score":9,"shoot_count":4})";

class SavedArcadeGame : public SoakTest, public testing::WithParamInterface<int> {
protected:
    static void install(const std::string& savedGame) {
        std::istringstream text(savedGame);
        for (const char* key : kRunKeys) {
            int value = 0;
            text >> value;  // A number that is too large gives the largest there is.
            // A failed read would otherwise block all later ones. Text that cannot start a number
            // gives 0 and stays where it is, so "2 ? 1500 40" yields 2, 0, 0, 0, and the session
            // begins at the question mark.
            text.clear();
            store().set(key, value);
        }
        store().set("arcade_session", std::string(std::istreambuf_iterator<char>(text), {}));
    }

    // The saved map has chains on two paths, so the search goes down from the last level and stays
    // at the first one that has two tracks.
    bool findLevelWithTwoTracks() {
        const Mode& arcade = *modeOf("arcade");
        for (int id = arcade.levelCount; id > 0; --id) {
            arcade.setLevel(id);
            openThroughLoading(arcade.target);
            if (runningLevel()->gameLayer()->tracks().size() == 2) return true;
        }
        return false;
    }

    /// Rolls the chains in, scores, plays on and saves them again. Answers how many balls rolled in.
    int resume(const std::string& savedGame) {
        install(savedGame);
        vortle::Navigation::open(vortle::SceneId::Arcade);
        step();
        // The cast throws if another kind of layer came up, and the caller reports that as a
        // failure.
        auto& game = dynamic_cast<vortle::ArcadeGameLayer&>(*runningLevel()->gameLayer());
        // A level that starts afresh takes longer, and has nothing more to show.
        constexpr double kRollInSeconds = 0.3;
        if (!waitUntil([&] { return !game.getIsRollIn(); }, kRollInSeconds)) return 0;
        const int balls = game.getBallCount();
        game.addScore({}, 100);
        wait(kRollInSeconds);
        vortle::ArcadeSessionManager::sharedArcadeSessionManager()->saveFormParent();
        log_.clear();
        return balls;
    }
};

TEST_P(SavedArcadeGame, IsPlayableWhateverTheDamage) {
    beginRound("arcade");
    ASSERT_TRUE(findLevelWithTwoTracks());
    // The undamaged save holds 4 + 2 balls. If it did not resume, the damaged ones would prove
    // nothing.
    ASSERT_NEAR(resume(kSavedGame), 6, 2);

    int number = 0;
    int resumed = 0;
    support::forEachMutation(
        kSavedGame,
        [&](const std::string& damaged) {
            // Every shard walks through all the mutations but runs only its own: shard 1 takes
            // numbers 2500 to 4999.
            if (number++ / kInputsInShard != GetParam()) return;
            SCOPED_TRACE(damaged);
            EXPECT_NO_THROW(resumed += resume(damaged) > 0 ? 1 : 0);
        },
        kInputs);
    EXPECT_GT(resumed, kInputsInShard / 10) << "too few get past the reader to prove anything";
}

INSTANTIATE_TEST_SUITE_P(Soak, SavedArcadeGame, testing::Range(0, kShards));

}  // namespace
}  // namespace soak
