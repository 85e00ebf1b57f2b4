/*
 * Builds the paths of packaged images and their PNG copies, makes the copies and records the host
 * version they belong to. convert does not touch that record, so markCurrent has to follow the
 * conversions; areCurrent then compares the record with the running host.
 */
#include "services/assets/ImageCopies.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "services/host/PlatformUtils.h"
#include "services/settings/GameConfig.h"

namespace vortle::imagecopies {
namespace {

constexpr int kNeverConverted = -1;

}  // namespace

std::string packagedImage(std::string_view name) {
    return "images/" + std::string(name) + ".webp";
}

std::string packagedSheet(std::string_view name) {
    return "images/" + std::string(name) + ".plist";
}

std::string copyPath(std::string_view name) {
    return engine::files::writableDirectory() + std::string(name) + ".png";
}

bool areCurrent() {
    return GameConfig::getPlatformVersion() == PlatformUtils::getPlatformVersion();
}

void markCurrent() {
    GameConfig::setPlatformVersion(PlatformUtils::getPlatformVersion());
}

void discardAll() {
    // The record is reset before the files go, so a run cut short here does not leave a partial
    // set that counts as current.
    if (GameConfig::getPlatformVersion() != kNeverConverted) GameConfig::setPlatformVersion(kNeverConverted);
    for (const std::string_view name : kImageNames) engine::files::remove(copyPath(name));
}

bool convert(std::string_view name) {
    const std::string source = packagedImage(name);
    const std::string copy = copyPath(name);

    const auto bytes = engine::files::read(source);
    const auto image = bytes ? engine::Image::decode(*bytes) : std::nullopt;
    if (!image || !image->writePng(copy)) {
        engine::log("Can't convert %s to %s", source.c_str(), copy.c_str());
        // A failed write can leave part of a file behind, and an older copy would otherwise still
        // be picked up.
        engine::files::remove(copy);
        return false;
    }
    engine::log("writePath:%s", copy.c_str());
    return true;
}

}  // namespace vortle::imagecopies
