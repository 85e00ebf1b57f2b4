// One row of a level's wave file, unpacked into the monsters that it sends.
#pragma once

#include <optional>
#include <vector>

namespace tdef {

struct struct_monster {
    int type = 0;
    /// 0 walks the map's "path", anything else its "path1".
    int pathChoice = 0;

    bool operator==(const struct_monster&) const = default;
};

struct Wave {
    std::vector<struct_monster> monsters;
    bool isFinal = false;
};

/// Each group is a digit of `types`, a digit of `paths` and two digits of `counts`, read from the right.
/// A leading 9 closes `types`; without one there is no answer.
[[nodiscard]] std::optional<std::vector<struct_monster>> decodeGroups(int types, int paths, int counts);

}  // namespace tdef
