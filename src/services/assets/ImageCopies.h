// PNG copies of the packaged WebP sheet images, kept in the writable directory. They are made once for each
// version of the host, and a sound copy is loaded in place of its packaged image.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vortle::imagecopies {

/// The images that get a copy, in the order they are converted.
inline constexpr auto kImageNames = std::to_array<std::string_view>(
    {"menu_bg", "loading", "menu_cn", "menu_common", "menu", "worlds", "arcade_achivement", "level_common",
     "bubbles", "game_common", "game_ui", "game_dialog", "fantasy", "challenge", "chelp"});

std::string packagedImage(std::string_view name);
std::string packagedSheet(std::string_view name);
std::string copyPath(std::string_view name);

/// Whether the copies were made for the host's current version.
bool areCurrent();
void markCurrent();
/// Removes the copies and forgets the version that they were made for.
void discardAll();

/// Writes the image's copy. A failure is logged and leaves no copy, not even an older one.
bool convert(std::string_view name);

}  // namespace vortle::imagecopies
