// Finding and reading packaged resources, and writing files that are never half there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// The folders in which resources are looked for. An earlier one wins.
void setSearchPaths(std::vector<std::string> folders);
const std::vector<std::string>& searchPaths();

/// The full path of a resource; empty when there is no such file. An absolute path is not searched for.
[[nodiscard]] std::string resolve(std::string_view name);
[[nodiscard]] bool exists(std::string_view name);
/// Exactly the file's bytes. Reporting an absent file is left to the caller.
[[nodiscard]] std::optional<std::string> read(std::string_view name);
/// The name of a file that `name` refers to as lying beside it: ("fonts/a.fnt", "a.png") is "fonts/a.png".
[[nodiscard]] std::string sibling(std::string_view name, std::string_view neighbour);

/// Where the game keeps what it saves: an absolute path that ends in '/'.
const std::string& writableDirectory();
/// Also makes the folder, if it can, and clears away what killed processes were writing there.
void setWritableDirectory(std::string_view folder);

/// Replaces the file whole. A failure or a kill leaves it as it was.
[[nodiscard]] bool write(const std::string& path, std::string_view bytes);
/// True when the file is gone, or never was.
bool remove(const std::string& path);

}  // namespace engine::files
