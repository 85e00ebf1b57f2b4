// How long a player waits: for a level to open, and for the menu on a second start.

#include <csignal>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Benchmarks.h"
#include "bench/Game.h"
#include "bench/Measuring.h"
#include "bench/Stage.h"

namespace bench {
namespace {

constexpr int kLevelsOfEachMode = 5;
constexpr int kStarts = 5;
/// The splash logs this as it goes, when the menu has faded in.
constexpr std::string_view kEndOfSplash = "~SplashScene\n";

/// Runs the real program, in real time, until its menu is there.
double secondsToMenu(std::string dataFolder) {
    int ends[2];
    if (pipe(ends) != 0) throw drive::Failure("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    std::string program = VORTLE_PROGRAM;
    std::string option = "--data-dir";
    char* const arguments[] = {program.data(), option.data(), dataFolder.data(), nullptr};

    pid_t game = 0;
    std::string log;
    const double seconds = secondsOf([&] {
        if (posix_spawn(&game, VORTLE_PROGRAM, &actions, nullptr, arguments, environ) != 0) game = 0;
        close(ends[1]);
        char block[4096];
        for (ssize_t count = 1; count > 0 && log.find(kEndOfSplash) == log.npos;) {
            count = read(ends[0], block, sizeof block);
            log.append(block, std::max<ssize_t>(count, 0));
        }
    });

    if (game != 0 && kill(game, SIGTERM) == 0) waitpid(game, nullptr, 0);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (log.find(kEndOfSplash) == log.npos) throw drive::Failure("the game did not reach its menu:\n" + log);
    return seconds;
}

}  // namespace

/// From the menu every sheet of the game has to be decoded and sent to the device: the slowest way in.
void levelOpening(benchmark::State& state) {
    Stage stage;
    Game game;
    secondsToMenu(game.dataFolder());  // The first start's work is not to warm this process.
    game.openFiles();
    const auto show = [&] {
        stage.render();
        stage.finish();
    };
    game.start();

    Samples openings;
    for (const pacing::Mode& mode : pacing::kModes) {
        for (int pick = 1; pick <= unlessBrief(kLevelsOfEachMode); ++pick) {
            if (!openings.empty()) game.returnToMenu();
            show();
            openings.push_back(secondsOf([&] {
                game.openLevel(mode, mode.levels * pick / kLevelsOfEachMode);
                show();
            }));
        }
    }
    state.counters["first_ms"] = openings.front() * kMilli;
    state.counters["median_ms"] = median(openings) * kMilli;
    state.counters["worst_ms"] = percentile(openings, 100) * kMilli;
}

void secondStart(benchmark::State& state) {
    const drive::TemporaryFolder data;
    state.counters["first_start_s"] = secondsToMenu(data.path());

    Samples starts;
    for (int start = 0; start < unlessBrief(kStarts); ++start) starts.push_back(secondsToMenu(data.path()));
    state.counters["median_s"] = median(starts);
    state.counters["worst_s"] = percentile(starts, 100);
}

}  // namespace bench
