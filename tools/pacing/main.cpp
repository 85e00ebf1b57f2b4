// vortle-pacing: lets a casual bot play the levels, and reports how often it wins and how long it takes.

#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/GameFiles.h"
#include "drive/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/io/Store.h"
#include "pacing/Report.h"

namespace {

using namespace pacing;

/// The ends of a mode, and a short mode, are played this many times as often to steady their figures.
constexpr int kFewLevelsFactor = 5;

struct Options {
    std::string mode;
    std::string assetsFolder;
    int seeds = 3;
    // The library may answer 0 when it cannot tell the number of threads, and at least one worker
    // is needed.
    int workers = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    bool expert = false;
    bool list = false;

    // An empty mode, the default, wants them all.
    bool wants(const Mode& each) const { return mode.empty() || mode == each.scene; }
};

void declareOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--mode", options.mode, "Play this mode only")
        ->check(CLI::IsMember({"puzzle", "arcade", "fantasy", "challenge"}));
    commandLine.add_option("--assets", options.assetsFolder, "Search here before the packaged resources")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--seeds", options.seeds, "Attempts at each level")->check(CLI::Range(1, 1000));
    commandLine.add_option("--jobs", options.workers, "Games side by side")->check(CLI::Range(1, 256));
    commandLine.add_flag("--expert", options.expert, "Two shots a second and a steady hand");
    commandLine.add_flag("--list", options.list, "Print every attempt in place of the report");
}

// Lists the attempts by mode, then level, then seed. Each points into kModes, which is the address
// that the report later matches them by.
std::vector<Attempt> plannedAttempts(const Options& options) {
    std::vector<Attempt> attempts;
    for (const Mode& mode : kModes) {
        for (int level = 1; options.wants(mode) && level <= mode.levels; ++level) {
            // With 3 seeds, level 5 of 400 is played 15 times and level 200 only 3 times, while a
            // mode of 50 levels gets 15 throughout. A list has no averages to steady, so there
            // each level gets the plain 3.
            const bool isOfFew = level <= kEndLevels || level > mode.levels - kEndLevels || mode.levels < 100;
            const int seeds = options.seeds * (isOfFew && !options.list ? kFewLevelsFactor : 1);
            for (int seed = 1; seed <= seeds; ++seed) attempts.push_back({&mode, level, seed});
        }
    }
    return attempts;
}

bool run(const Options& options) {
    // Has to live until the end of run(), as the game files stay open on it while the workers
    // play.
    const drive::TemporaryFolder dataFolder;
    if (!vortle::openGameFiles(dataFolder.path(), options.assetsFolder)) return false;
    engine::Store::shared().close();
    // Set before the workers are forked, so that they inherit the silent sink and do not write log
    // lines between the rows.
    engine::setLogSink([](std::string_view) {});

    std::vector<Attempt> attempts = plannedAttempts(options);
    playAll(attempts, options.expert ? kExpert : kCasual, options.workers);
    if (options.list) {
        printAttempts(attempts);
        // A list is not measured against the targets, so it succeeds whatever the attempts
        // brought.
        return true;
    }
    bool holds = true;
    for (const Mode& mode : kModes) {
        // A mode that misses its targets does not end the loop, so the remaining reports are still
        // printed.
        if (options.wants(mode) && !printReport(mode, attempts)) holds = false;
    }
    return holds;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Reports how hard and how long the levels are for a casual player.",
                         "vortle-pacing");
    Options options;
    declareOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);
    // Missed targets give the same failing status as an error, but without a message on the error
    // stream, so a calling script can tell by the status alone that something is amiss.
    return run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "vortle-pacing: " << error.what() << '\n';
    return EXIT_FAILURE;
}
