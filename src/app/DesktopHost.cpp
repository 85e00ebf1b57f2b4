/*
 * Registers the handlers that answer the game's host calls through the engine's method registry.
 * Score and achievement calls write into one Submitted record, which the handlers share, and the
 * two open calls turn that record into text by walking a table of names. The version call is
 * answered with a number worked out from the packaged sheets. Calls for ads and store pages come
 * down to a line in the log.
 */
#include "app/DesktopHost.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/MessageBox.h"
#include "services/assets/ImageCopies.h"
#include "services/host/GameCenterIds.h"
#include "services/host/HostMethods.h"

namespace vortle {
namespace {

using Arguments = std::span<const int>;

// The order here is the order of the lines in the message box. A board without a row would be
// recorded but not shown.
constexpr std::pair<Leaderboard, const char*> kBoardNames[] = {
    {Leaderboard::PuzzleStars, "Puzzle stars"},
    {Leaderboard::PuzzleScore, "Puzzle score"},
    {Leaderboard::ArcadeScore, "Arcade best score"},
};

constexpr std::pair<Achievement, const char*> kAchievementNames[] = {
    {Achievement::World1Opened, "Reached the last level of world 1"},
    {Achievement::World2Opened, "Reached the last level of world 2"},
    {Achievement::World3Opened, "Reached the last level of world 3"},
    {Achievement::World1AllStars, "Earned every star of world 1"},
    {Achievement::World2AllStars, "Earned every star of world 2"},
    {Achievement::World3AllStars, "Earned every star of world 3"},
    {Achievement::Stars50, "Earned 50 Puzzle stars"},
    {Achievement::Stars150, "Earned 150 Puzzle stars"},
    {Achievement::Stars250, "Earned 250 Puzzle stars"},
    {Achievement::ArcadeLevel6, "Reached Arcade level 6"},
    {Achievement::ArcadeLevel11, "Reached Arcade level 11"},
    {Achievement::ArcadeLevel16, "Reached Arcade level 16"},
    {Achievement::ArcadeLevel20, "Reached Arcade level 20"},
    {Achievement::Balls1000, "Cleared over 1,000 balls"},
    {Achievement::Balls10000, "Cleared over 10,000 balls"},
    {Achievement::Balls100000, "Cleared over 100,000 balls"},
    {Achievement::Minutes100, "Played for over 100 minutes"},
    {Achievement::Minutes1000, "Played for over 1,000 minutes"},
    {Achievement::Minutes5000, "Played for over 5,000 minutes"},
};

// Keyed by board and by achievement, so a repeated submission adds no second line: a new score
// replaces the board's last one, and a second unlock changes nothing.
struct Submitted {
    std::map<Leaderboard, unsigned> scores;
    std::set<Achievement> achievements;
};

// A hash (FNV-1a) of the packaged sheets, so that new sheets are never drawn from old copies of their
// images. Never negative, as -1 means "no version".
int versionOfSheets() {
    constexpr std::uint32_t kOffsetBasis = 2166136261;
    // These are the standard 32-bit FNV parameters. The product is meant to wrap modulo 2^32,
    // which unsigned arithmetic guarantees.
    constexpr std::uint32_t kPrime = 16777619;

    std::uint32_t hash = kOffsetBasis;
    for (const std::string_view name : imagecopies::kImageNames) {
        for (const std::string& file : {imagecopies::packagedImage(name), imagecopies::packagedSheet(name)}) {
            // The file's name goes in ahead of its contents, so a file that cannot be read still
            // counts by its name.
            for (const char byte : file + engine::files::read(file).value_or("")) {
                // The cast matters where char is signed: byte 0xE9 would otherwise widen to
                // 0xFFFFFFE9 and disturb the upper bits of the hash.
                hash = (hash ^ static_cast<std::uint8_t>(byte)) * kPrime;
            }
        }
    }
    // Dropping the lowest bit leaves 31 bits, which fit a non-negative int: a hash of 0xFFFFFFFF
    // becomes 2147483647.
    return static_cast<int>(hash >> 1);
}

void addLine(std::string& text, const std::string& line) {
    text += text.empty() ? line : '\n' + line;
}

void showScores(const Submitted& submitted) {
    std::string text;
    // Walking the table instead of the map gives a fixed order and skips the boards that have no
    // score yet.
    for (const auto& [board, name] : kBoardNames) {
        const auto score = submitted.scores.find(board);
        if (score != submitted.scores.end()) addLine(text, engine::format("%s: %u", name, score->second));
    }
    engine::showMessageBox("Leaderboard", text.empty() ? "No scores yet." : text);
}

void showAchievements(const Submitted& submitted) {
    std::string text;
    for (const auto& [achievement, name] : kAchievementNames) {
        if (submitted.achievements.contains(achievement)) addLine(text, name);
    }
    engine::showMessageBox("Achievements", text.empty() ? "No achievements yet." : text);
}

// Registers a method that has no result.
void answer(const engine::host::MethodId& id, std::function<void(Arguments)> method) {
    // The registry's handlers return an int, so the wrapper supplies a 0 for methods that have
    // nothing to answer.
    engine::host::registerMethod(id, [method = std::move(method)](Arguments arguments) {
        method(arguments);
        return 0;
    });
}

}  // namespace

void installDesktopHost() {
    using namespace hostmethods;
    // The sheets are read and hashed again at each call, not once at installation.
    engine::host::registerMethod(kGetPlatformVersion, [](Arguments) { return versionOfSheets(); });

    // The handlers outlive this function, so they keep the record alive through their own shared
    // pointers.
    const auto submitted = std::make_shared<Submitted>();
    answer(kSubmitScore, [submitted](Arguments arguments) {
        // Takes the board's number, then the score; both must be present, as a span does not check
        // its index. The cast to unsigned keeps large scores whole: an argument of -1294967296 is
        // stored as 3000000000.
        submitted->scores[static_cast<Leaderboard>(arguments[0])] = static_cast<unsigned>(arguments[1]);
    });
    answer(kUnlockAchievement, [submitted](Arguments arguments) {
        submitted->achievements.insert(static_cast<Achievement>(arguments[0]));
    });
    answer(kOpenLeaderboard, [submitted](Arguments) { showScores(*submitted); });
    answer(kOpenAchievement, [submitted](Arguments) { showAchievements(*submitted); });

    answer(kShowSpotAd, [](Arguments) { engine::log("[DesktopHost] showSpotAd: there are no ads"); });
    answer(kRateMe, [](Arguments) { engine::log("[DesktopHost] rateMe: there is no store page"); });
    answer(kDoMoreGames, [](Arguments) { engine::log("[DesktopHost] doMoreGames: there is no store page"); });
}

}  // namespace vortle
