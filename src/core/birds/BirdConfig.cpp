/*
 * Finds a bird kind by a linear search of the table; both getters go through that one search.
 */
#include "core/birds/BirdConfig.h"

namespace vortle {

std::optional<std::size_t> BirdConfig::indexOf(std::string_view name) {
    for (std::size_t index = 0; index < kKinds.size(); ++index) {
        if (name == kKinds[index].name) return index;
    }
    return std::nullopt;
}

int BirdConfig::getScoreByName(std::string_view name) {
    const auto index = indexOf(name);
    // Tests the optional and not the number in it, because index 0 is a real kind.
    return index ? kKinds[*index].score : 0;
}

int BirdConfig::getLifeLenByName(std::string_view name) {
    const auto index = indexOf(name);
    return index ? kKinds[*index].lives : 0;
}

}  // namespace vortle
