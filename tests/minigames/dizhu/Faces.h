// Cards written as their faces: "3 3 10 J w W".
#pragma once

#include <algorithm>
#include <sstream>
#include <string>

#include "minigames/dizhu/rules/PokeInfo.h"

namespace dizhu {

inline Ranks parseFaces(const std::string& faces) {
    Ranks ranks;
    std::istringstream words(faces);
    for (std::string face; words >> face;) {
        ranks.push_back(static_cast<int>(std::ranges::find(poke_text, face) - poke_text.begin()));
    }
    return ranks;
}

}  // namespace dizhu
