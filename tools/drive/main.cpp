// vortle-drive: plays the real game by a script, offscreen and on simulated time.

#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/GameApplication.h"
#include "app/GameFiles.h"
#include "drive/ScriptRunner.h"
#include "drive/TemporaryFolder.h"
#include "drive/bot/Autoplay.h"
#include "engine/io/Store.h"

namespace {

// Empty texts stand for what was left out: no dataFolder means a throw-away folder, and no
// scriptFile means standard input.
struct Options {
    std::string scene;
    std::string dataFolder;
    std::string assetsFolder;
    std::uint64_t seed = 0;
    std::vector<std::string> settings;
    std::string scriptFile;
};

void declareOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--scene", options.scene, "Start at this scene")
        ->option_text("NAME")
        ->check(CLI::IsMember(vortle::GameApplication::sceneNames()));
    commandLine
        .add_option("--data-dir", options.dataFolder, "Keep saved data here, not in a throw-away folder")
        ->option_text("DIR");
    commandLine.add_option("--assets", options.assetsFolder, "Search here before the packaged resources")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--seed", options.seed, "The same seed and script give the same output")
        ->option_text("N");
    // Each --set takes exactly one value, so that it cannot swallow the SCRIPT that follows, and
    // take_all keeps every repetition instead of treating it as an error.
    commandLine
        .add_option("--set", options.settings, "Store an integer, true, false or a text before the start")
        ->option_text("KEY=VALUE")
        ->expected(1)
        ->allow_extra_args(false)
        ->take_all();
    commandLine.add_option("SCRIPT", options.scriptFile, "The script; standard input when there is none")
        ->check(CLI::ExistingFile);
    commandLine.footer(std::string(drive::ScriptRunner::kUsage) + "\n" + drive::bot::kAutoplayUsage);
}

// A number has to use up the whole text: "12" is stored as an integer, but "12a", "+5", an empty
// text and a number too large for an int stay texts.
engine::Value valueOf(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end()) return number;
    return std::string(text);
}

// Splits at the first sign only, so "a=b=c" stores "b=c" under "a". An empty value is accepted, an
// empty key is not.
void storeSetting(std::string_view setting) {
    const std::size_t sign = setting.find('=');
    if (sign == 0 || sign == setting.npos) throw drive::Failure("--set takes KEY=VALUE");
    engine::Store::shared().set(setting.substr(0, sign), valueOf(setting.substr(sign + 1)));
}

bool play(const Options& options) {
    std::ifstream file(options.scriptFile);
    // Without a script name the stream has failed to open as well, so the name has to be tested
    // too before this counts as an error.
    if (!options.scriptFile.empty() && !file) throw drive::Failure("cannot read " + options.scriptFile);

    // Declared out here so that the folder outlasts the block that picks it, and before the
    // driver, so that it is destroyed after the game has gone.
    std::optional<drive::TemporaryFolder> throwAway;
    const std::string dataFolder =
        options.dataFolder.empty() ? throwAway.emplace().path() : options.dataFolder;
    if (!vortle::openGameFiles(dataFolder, options.assetsFolder)) return false;
    // Settings need the store that openGameFiles has prepared, and have to be in place before the
    // application is built below.
    for (const std::string& setting : options.settings) storeSetting(setting);
    engine::Store::shared().flush();

    drive::Driver driver(std::make_unique<vortle::GameApplication>(options.scene), options.seed);
    drive::ScriptRunner runner(driver, std::cout);
    // The autoplay commands have to be known to the runner before it reads the script.
    drive::bot::addAutoplay(runner, driver);
    runner.run(options.scriptFile.empty() ? std::cin : file);
    return true;
}

}  // namespace

// The try block spans the whole function, so a Failure from a setting or the script ends in a
// message and a failing status, after the locals of play() have been destroyed.
int main(int argc, char** argv) try {
    CLI::App commandLine("Plays Vortle by a script, offscreen and on simulated time.", "vortle-drive");
    Options options;
    declareOptions(commandLine, options);
    // This macro returns from main itself, both on a bad command line and after printing the help.
    CLI11_PARSE(commandLine, argc, argv);
    std::signal(SIGPIPE, SIG_IGN);  // A reader that has left must not keep the throw-away folder from going.
    return play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "vortle-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
