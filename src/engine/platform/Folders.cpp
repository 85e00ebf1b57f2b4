/*
 * Finds the assets from the place of the running executable, and the user's data from the
 * environment, or failing that from the home folder.
 */
#include "engine/platform/Folders.h"

#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path pathInVariable(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path homeFolder() {
    if (fs::path home = pathInVariable("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

std::string findResourceFolder(const std::string& name) {
    std::error_code ignored;
    // A program at /opt/game/bin/game gives the prefix /opt/game.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    for (const fs::path& folder : {prefix / "assets", prefix / "share" / name / "assets"}) {
        // With an error code the iterator does not throw: a folder that is missing, unreadable or
        // empty equals the end iterator and is passed over.
        if (fs::directory_iterator(folder, ignored) != fs::directory_iterator()) return folder;
    }
    return {};
}

std::string userDataFolder(const std::string& name) {
    const fs::path chosen = pathInVariable("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : homeFolder() / ".local/share") / name;
}

}  // namespace engine
