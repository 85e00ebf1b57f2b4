// Typed access to the saved settings, with the sound and music switches and the Puzzle level pointers.
// Nothing is cached. The named setters flush at once; the `...ForKey` ones leave that to the caller.
#pragma once

#include <string>
#include <string_view>

namespace vortle {

class Config {
public:
    static void setIntegerForKey(std::string_view key, int value);
    static int getIntegerForKey(std::string_view key, int defaultValue);
    static void setBoolForKey(std::string_view key, bool value);
    static bool getBoolForKey(std::string_view key, bool defaultValue);
    static void setFloatForKey(std::string_view key, float value);
    static float getFloatForKey(std::string_view key, float defaultValue);
    static void setDoubleForKey(std::string_view key, double value);
    static double getDoubleForKey(std::string_view key, double defaultValue);
    static void setStringForKey(std::string_view key, const std::string& value);
    static std::string getStringForKey(std::string_view key, const std::string& defaultValue);
    static void flush();

    static void setCurrentLevel(int id);
    static int getCurrentLevel();
    static void setMaxLevel(int id);
    static int getMaxLevel();

    static void setMusic(bool on);
    static bool isMusicOn();
    static void toggleMusic();
    static void setSound(bool on);
    static bool isSoundOn();
    static void toggleSound();
    static void setDouble(bool on);
    static bool isDoubleOn();
};

}  // namespace vortle
