/*
 * Unpacks three digit-coded numbers into one flat list of monsters, in the order in which they are
 * sent.
 */
#include "minigames/tdef/data/Wave.h"

#include <algorithm>

namespace tdef {

std::optional<std::vector<struct_monster>> decodeGroups(int types, int paths, int counts) {
    constexpr int kEndMark = 9;
    std::vector<struct_monster> monsters;
    // Types 912, paths 10 and counts 305 give five of type 2 on path 0, then three of type 1 on
    // path 1.
    for (; types >= 10; paths /= 10, counts /= 100) {
        monsters.insert(monsters.end(), std::max(counts % 100, 0), {types % 10, paths % 10});
        types /= 10;
        if (types == kEndMark) return monsters;
    }
    return std::nullopt;
}

}  // namespace tdef
