// The saved values that are simply stored and read back. See also GameConfigSeasons.cpp and
// GameConfigTotals.cpp.
#include "services/settings/GameConfig.h"

#include "services/settings/Setting.h"

namespace vortle {
namespace {

// The mode is held as an int, here 1 for GAME_MODE_PUZZLE, because Setting::get reads every type
// other than bool and int as a string.
constexpr Setting<int> kGameMode{"game_mode", static_cast<int>(GAME_MODE_PUZZLE)};
constexpr Setting<int> kCurrentGameMode{"current_game_mode", static_cast<int>(GAME_MODE_PUZZLE)};
constexpr Setting<int> kCurrentSeason{"current_season", 1};
constexpr Setting<int> kFantasyCurrentLevel{"fantasy_current_level", 1};
constexpr Setting<int> kClassicalCurrentLevel{"classical_current_level", 1};

// The keys are where existing saves keep their records, so they must keep this exact spelling;
// under a changed key the old text would not be found and the getter would return the empty
// fallback.
constexpr Setting<std::string_view> kPuzzleRecords{"achivement_puzzle"};
constexpr Setting<std::string_view> kFantasyRecords{"achivement_fantasy"};
constexpr Setting<std::string_view> kClassicalRecords{"achivement_classical"};
constexpr Setting<std::string_view> kArcadeRecords{"achivement_arcade"};

constexpr Setting<std::string_view> kArcadeSession{"arcade_session"};
constexpr Setting<int> kArcadeCurrentScore{"arcade_current_score", 0};
constexpr Setting<int> kArcadeCurrentLevel{"arcade_current_level", 1};
constexpr Setting<int> kArcadeCurrentLevelScore{"arcade_current_level_score", 0};
constexpr Setting<int> kArcadeCurrentBar{"arcade_current_bar", 0};
constexpr Setting<int> kPlayLive{"play_live", 2};
// Four separate flags, each under its own key. Nothing in this class resets them together, so a
// caller has to save false to each one.
constexpr Setting<bool> kFirstAddHP{"first_add_hp", false};
constexpr Setting<bool> kSecondAddHP{"second_add_hp", false};
constexpr Setting<bool> kThirdAddHP{"third_add_hp", false};
constexpr Setting<bool> kFourthAddHP{"fourth_add_hp", false};

constexpr Setting<int> kPlayLevelTimes{"play_level_times", 0};
constexpr Setting<int> kPlatformVersion{"platformversion", -1};

}  // namespace

GameModes GameConfig::getGameMode() {
    // The cast checks nothing: a stored 9 comes back as a GameModes of 9, so callers need a path
    // for values outside 1 to 4.
    return static_cast<GameModes>(kGameMode.get());
}

void GameConfig::setGameMode(GameModes mode) {
    // save passes on the type of its argument, not the type of the setting, so the cast is what
    // hands the store an int to match the getInt of the getter.
    kGameMode.save(static_cast<int>(mode));
}

GameModes GameConfig::getCurrentGameMode() {
    return static_cast<GameModes>(kCurrentGameMode.get());
}

void GameConfig::setCurrentGameMode(GameModes mode) {
    kCurrentGameMode.save(static_cast<int>(mode));
}

int GameConfig::getCurrentSeason() {
    return kCurrentSeason.get();
}

void GameConfig::setCurrentSeason(int season) {
    kCurrentSeason.save(season);
}

int GameConfig::getFantasyCurrentLevel() {
    return kFantasyCurrentLevel.get();
}

void GameConfig::setFantasyCurrentLevel(int id) {
    // Saved as given, with no check that the level is unlocked; a lower id replaces a higher one,
    // unlike the season maximums.
    kFantasyCurrentLevel.save(id);
}

int GameConfig::getClassicalCurrentLevel() {
    return kClassicalCurrentLevel.get();
}

void GameConfig::setClassicalCurrentLevel(int id) {
    kClassicalCurrentLevel.save(id);
}

std::string GameConfig::getPuzzleAchivement() {
    return kPuzzleRecords.get();
}

void GameConfig::setPuzzleAchivement(const std::string& text) {
    // Replaces the whole text, so a caller that adds a record has to read the old text, extend it
    // and pass back the result.
    kPuzzleRecords.save(text);
}

std::string GameConfig::getFantasyAchivement() {
    return kFantasyRecords.get();
}

void GameConfig::setFantasyAchivement(const std::string& text) {
    kFantasyRecords.save(text);
}

std::string GameConfig::getClassicalAchivement() {
    return kClassicalRecords.get();
}

void GameConfig::setClassicalAchivement(const std::string& text) {
    kClassicalRecords.save(text);
}

std::string GameConfig::getArcadeAchivement() {
    return kArcadeRecords.get();
}

void GameConfig::setArcadeAchivement(const std::string& text) {
    kArcadeRecords.save(text);
}

std::string GameConfig::getArcadeSession() {
    return kArcadeSession.get();
}

void GameConfig::setArcadeSession(const std::string& text) {
    // Saving an empty text is how a session is cleared, since a missing key reads as empty too.
    kArcadeSession.save(text);
}

unsigned GameConfig::getArcadeCurrentScore() {
    return static_cast<unsigned>(kArcadeCurrentScore.get());
}

void GameConfig::setArcadeCurrentScore(unsigned score) {
    // Scores above 2147483647 wrap to a negative int and the getter's cast turns them back:
    // 3000000000 is stored as -1294967296 and read as 3000000000.
    kArcadeCurrentScore.save(static_cast<int>(score));
}

int GameConfig::getArcadeCurrentLevel() {
    return kArcadeCurrentLevel.get();
}

void GameConfig::setArcadeCurrentLevel(int level) {
    kArcadeCurrentLevel.save(level);
}

int GameConfig::getArcadeCurrentLevelScore() {
    return kArcadeCurrentLevelScore.get();
}

void GameConfig::setArcadeCurrentLevelScore(int score) {
    kArcadeCurrentLevelScore.save(score);
}

float GameConfig::getArcadeCurrentBar() {
    return static_cast<float>(kArcadeCurrentBar.get());
}

void GameConfig::setArcadeCurrentBar(float percent) {
    // The setting holds an int, so a bar read back can differ from the one saved by a fraction of
    // a percent.
    kArcadeCurrentBar.save(engine::Value(static_cast<double>(percent)).asInt());
}

int GameConfig::getPlayLive() {
    return kPlayLive.get();
}

void GameConfig::setPlayLive(int lives) {
    kPlayLive.save(lives);
}

bool GameConfig::getFirstAddHP() {
    return kFirstAddHP.get();
}

void GameConfig::setFirstAddHP(bool given) {
    kFirstAddHP.save(given);
}

bool GameConfig::getSecondAddHP() {
    return kSecondAddHP.get();
}

void GameConfig::setSecondAddHP(bool given) {
    kSecondAddHP.save(given);
}

bool GameConfig::getThirdAddHP() {
    return kThirdAddHP.get();
}

void GameConfig::setThirdAddHP(bool given) {
    kThirdAddHP.save(given);
}

bool GameConfig::getFourthAddHP() {
    return kFourthAddHP.get();
}

void GameConfig::setFourthAddHP(bool given) {
    kFourthAddHP.save(given);
}

int GameConfig::getPlayLevelTimes() {
    return kPlayLevelTimes.get();
}

void GameConfig::setPlayLevelTimes(int times) {
    // Sets the count rather than adding to it; the caller does the counting.
    kPlayLevelTimes.save(times);
}

int GameConfig::getPlatformVersion() {
    return kPlatformVersion.get();
}

void GameConfig::setPlatformVersion(int version) {
    kPlatformVersion.save(version);
}

}  // namespace vortle
