// vortle: the game in a window.

#include <iostream>

#include <CLI/CLI.hpp>

#include "app/GameApplication.h"
#include "app/GameFiles.h"

// Reads the command line, opens the game's files and runs the application, turning the outcome
// into an exit code. The scene names are gathered before parsing, since both the check on --scene
// and the listing use them. If the files cannot be opened, the application is not even
// constructed. The try block spans the whole function, so a standard exception ends as a message
// and a failure code.
int main(int argc, char** argv) try {
    const std::vector<std::string> sceneNames = vortle::GameApplication::sceneNames();
    std::string dataFolder;
    std::string scene;
    bool listScenes = false;

    CLI::App commandLine("Vortle: shoot balls into the rolling chain before it reaches the hole.", "vortle");
    commandLine.set_version_flag("--version", "Vortle " VORTLE_VERSION);
    commandLine.add_option("--data-dir", dataFolder, "Keep saved data here, not in $XDG_DATA_HOME/vortle")
        ->option_text("DIR");
    commandLine.add_flag("--list-scenes", listScenes, "Print the names that --scene takes and exit");
    commandLine.add_option("--scene", scene, "Start at this scene")
        ->option_text("NAME")
        ->check(CLI::IsMember(sceneNames));
    commandLine.footer("Play with the left mouse button or a finger. Esc is the back key, F1 the menu key.");
    // The macro itself returns from main after --help, --version or a bad option.
    CLI11_PARSE(commandLine, argc, argv);

    if (listScenes) {
        for (const std::string& name : sceneNames) std::cout << name << '\n';
        return EXIT_SUCCESS;
    }
    const bool played = vortle::openGameFiles(dataFolder) && vortle::GameApplication(scene).run();
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "vortle: " << error.what() << '\n';
    return EXIT_FAILURE;
}
