/*
 * Finds the packaged resources, then sets the search paths and the writable directory and opens
 * the store. The store comes last because its path is built from the writable directory. When the
 * resources are missing, it returns before changing any of these, so the caller must not go on to
 * run the game.
 */
#include "app/GameFiles.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/platform/Folders.h"

namespace vortle {
namespace {

constexpr const char* kFolderName = "vortle";
constexpr const char* kStoreName = "settings.db";

}  // namespace

bool openGameFiles(const std::string& dataFolder, const std::string& extraResources) {
    const std::string packaged = engine::findResourceFolder(kFolderName);
    if (packaged.empty()) {
        engine::log(
            "Cannot find the game's resources in ../assets or ../share/%s/assets, seen from the program.",
            kFolderName);
        return false;
    }
    engine::files::setSearchPaths(extraResources.empty() ? std::vector{packaged}
                                                         : std::vector{extraResources, packaged});
    engine::files::setWritableDirectory(dataFolder.empty() ? engine::userDataFolder(kFolderName)
                                                           : dataFolder);
    engine::Store::shared().open(engine::files::writableDirectory() + kStoreName);
    return true;
}

}  // namespace vortle
