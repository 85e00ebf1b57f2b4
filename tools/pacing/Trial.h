// One attempt at one level in the real game, from a fresh start with nothing saved. The game's
// resources must have been opened, and no other driver may exist.
#pragma once

#include <array>

#include "drive/bot/Bot.h"
#include "services/settings/GameModes.h"

namespace pacing {

struct Mode {
    vortle::GameModes id;
    const char* scene;
    const char* levelSetting;
    int levels;
};

inline constexpr std::array<Mode, 4> kModes{{
    {vortle::GAME_MODE_PUZZLE, "puzzle", "current_level_id", 400},
    {vortle::GAME_MODE_ARCADE, "arcade", "arcade_current_level", 50},
    {vortle::GAME_MODE_FANTASY, "fantasy", "fantasy_current_level", 300},
    {vortle::GAME_MODE_CHALLENGE, "challenge", "classical_current_level", 300},
}};

inline constexpr drive::bot::Skill kExpert{.shotSeconds = 0.5F};
inline constexpr drive::bot::Skill kCasual{.shotSeconds = 1.2F, .aimErrorDegrees = 3};

/// The game, about to start at this level. From now on this process cannot draw.
std::unique_ptr<engine::Application> gameAt(const Mode& mode, int level);

/// A level counts as cleared once its scene says so.
drive::bot::Result playLevel(const Mode& mode, int level, drive::bot::Skill skill, std::uint64_t seed);
/// Watches the level without firing a shot.
drive::bot::Result::End idleThrough(const Mode& mode, int level);

}  // namespace pacing
