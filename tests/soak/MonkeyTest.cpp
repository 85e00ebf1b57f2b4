#include "soak/SoakTest.h"

namespace soak {
namespace {

using vortle::SceneTable;

/// Half go to the four modes' levels, and half to the other scenes.
constexpr int kEventsInAll = 200'000;
constexpr int kEventsInRound = 1000;
/// Now and then a monkey that has left plays on, uncounted, through the change and beyond. Not always, as
/// decoding the other scenes' pictures would take most of the time.
constexpr int kDeparturesToAStroll = 10;
constexpr int kMostEventsInStroll = 30;

int shareOf(const SceneTable::Row& scene) {
    const auto sharers =
        modeOf(scene.name) ? std::ssize(modes()) : std::ssize(scenes()) - std::ssize(modes());
    return static_cast<int>((kEventsInAll / 2 + sharers - 1) / sharers);
}

class MonkeyPlay : public SoakTest, public testing::WithParamInterface<SceneTable::Row> {
protected:
    /// Counts only the events that begin while the scene under test takes input.
    void playRound() {
        const SceneTable::Row& scene = GetParam();
        beginRound(scene.name);
        const std::string home = sceneName();
        // A monkey that is always at the buttons never sees a game develop.
        const int patience = std::array{1, 5, 25, 125}[below(4)];

        for (int events = 0; events < kEventsInRound;) {
            if (driver().hasExited()) {
                restart(scene.name);
            } else if (engine::Director::instance().isChangingScene() || sceneName() != home) {
                comeBack(home);
            } else {
                playEvent(patience);
                ++events;
            }
        }
        if (!driver().hasExited()) driver().screenshot();
    }

private:
    void playEvent(int patience) {
        const vortle::GameScene* level = runningLevel();
        const bool showsPanel = level && level->status() != vortle::GameScene::Status::Playing;
        if (showsPanel || oneIn(patience)) {
            monkey().play(1);
        } else {
            monkey().playPastButtons();
        }
    }

    void comeBack(const std::string& home) {
        if (oneIn(kDeparturesToAStroll)) monkey().play(below(kMostEventsInStroll));
        if (!driver().hasExited()) driver().finishSceneChange();
        if (driver().hasExited() || sceneName() == home) return;
        chooseLevels();
        open(GetParam());
    }
};

TEST_P(MonkeyPlay, BreaksNothing) {
    const int rounds = (shareOf(GetParam()) + kEventsInRound - 1) / kEventsInRound;
    for (int round = 0; round < rounds; ++round) playRound();

    const Mode* mode = modeOf(GetParam().name);
    if (!mode) return;
    const auto lacking = [&] {
        return unseen(*mode, {"two tracks", "tunnel", "bird", "skill", "pause", "loss"});
    };
    // Bad luck with the levels drawn is made up for.
    for (int round = 0; round < rounds && !lacking().empty(); ++round) playRound();
    EXPECT_THAT(lacking(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Soak, MonkeyPlay, testing::ValuesIn(scenes()),
                         [](const auto& test) { return testName(test.param.name); });

}  // namespace
}  // namespace soak
