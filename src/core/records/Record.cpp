/*
 * Merges one result into another field by field and reports a change by comparing with a copy
 * taken beforehand.
 */
#include "core/records/Record.h"

#include <algorithm>

namespace vortle {

bool Record::update(const Record& other) {
    const Record before = *this;
    stars = std::max(stars, other.stars);
    score = std::max(score, other.score);
    return *this != before;
}

bool Record::updateFantasyRecord(const Record& other) {
    const Record before = *this;
    update(other);
    for (std::size_t kind = 0; kind < birds.size(); ++kind)
        birds[kind] = std::max(birds[kind], other.birds[kind]);
    // The copy predates the call to update, so a gain in stars or score counts here as well.
    return *this != before;
}

bool Record::updateChallengeRecord(const Record& other) {
    const Record before = *this;
    stars = std::max(stars, other.stars);
    // Lower is better here, so a score of 0 can never be replaced.
    score = std::min(score, other.score);
    return *this != before;
}

}  // namespace vortle
