/*
 * Passes reads and writes through to the shared store. The keyed functions name their key and
 * default at each call, while the named ones go through the constants below, which keep key, type
 * and default together so that a setter and its getter cannot drift apart.
 */
#include "services/settings/Config.h"

#include "services/settings/Setting.h"

namespace vortle {
namespace {

using engine::Store;

// These keys are what saved values are found under, so changing one leaves the player's earlier
// value behind.
constexpr Setting<int> kCurrentLevel{"current_level_id", 1};
constexpr Setting<int> kMaxLevel{"max_level_id", 1};
constexpr Setting<bool> kMusicSwitch{"music_switch", true};
constexpr Setting<bool> kSoundSwitch{"sound_switch", true};
constexpr Setting<bool> kDoubleSwitch{"double_switch", false};

}  // namespace

void Config::setIntegerForKey(std::string_view key, int value) {
    Store::shared().set(key, value);
}

int Config::getIntegerForKey(std::string_view key, int defaultValue) {
    return Store::shared().getInt(key, defaultValue);
}

void Config::setBoolForKey(std::string_view key, bool value) {
    Store::shared().set(key, value);
}

bool Config::getBoolForKey(std::string_view key, bool defaultValue) {
    return Store::shared().getBool(key, defaultValue);
}

void Config::setFloatForKey(std::string_view key, float value) {
    // Widened to double without loss, and narrowed again by `getFloatForKey`.
    Store::shared().set(key, static_cast<double>(value));
}

float Config::getFloatForKey(std::string_view key, float defaultValue) {
    return Store::shared().getFloat(key, defaultValue);
}

void Config::setDoubleForKey(std::string_view key, double value) {
    Store::shared().set(key, value);
}

double Config::getDoubleForKey(std::string_view key, double defaultValue) {
    return Store::shared().getDouble(key, defaultValue);
}

void Config::setStringForKey(std::string_view key, const std::string& value) {
    Store::shared().set(key, value);
}

std::string Config::getStringForKey(std::string_view key, const std::string& defaultValue) {
    return Store::shared().getString(key, defaultValue);
}

void Config::flush() {
    Store::shared().flush();
}

void Config::setCurrentLevel(int id) {
    kCurrentLevel.save(id);
}

int Config::getCurrentLevel() {
    return kCurrentLevel.get();
}

void Config::setMaxLevel(int id) {
    // Not compared with the saved level: a lower id replaces a higher one, so callers check first
    // if it should only rise.
    kMaxLevel.save(id);
}

int Config::getMaxLevel() {
    return kMaxLevel.get();
}

void Config::setMusic(bool on) {
    kMusicSwitch.save(on);
}

bool Config::isMusicOn() {
    return kMusicSwitch.get();
}

void Config::toggleMusic() {
    // Reads the saved state and writes its opposite. As the default is on, the first toggle with
    // nothing saved turns music off.
    setMusic(!isMusicOn());
}

void Config::setSound(bool on) {
    kSoundSwitch.save(on);
}

bool Config::isSoundOn() {
    return kSoundSwitch.get();
}

void Config::toggleSound() {
    setSound(!isSoundOn());
}

void Config::setDouble(bool on) {
    kDoubleSwitch.save(on);
}

bool Config::isDoubleOn() {
    // Unlike music and sound, off until switched on.
    return kDoubleSwitch.get();
}

}  // namespace vortle
