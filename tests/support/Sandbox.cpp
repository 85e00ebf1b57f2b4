#include "support/Sandbox.h"

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"

namespace support {

std::string packagedAssets() {
    return VORTLE_ASSETS_DIR;
}

Sandbox::Sandbox() {
    engine::files::setSearchPaths({resourceFolder(), packagedAssets()});
    engine::files::setWritableDirectory(dataFolder());
    engine::Store::shared().close();
    engine::audio::runSilently();
    engine::forgetMissingResources();
}

std::string Sandbox::addResource(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path path = resourceFolder() + std::string(name);
    std::filesystem::create_directories(path.parent_path());
    // Some file systems wait for the disk when a file is rewritten in place, which slows the mutation tests.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace support
