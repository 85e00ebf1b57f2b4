/*
 * Hands out one course per call. Calls must run in level order, since introduced_ moves through
 * the list and seen_ keeps courses by last use.
 */
#include "assets/levels/Itinerary.h"

#include <algorithm>

namespace assets {

Itinerary::Visit Itinerary::next(size_t open, Random& random) {
    open = std::min(open, courses_.size());
    while (plain_ && introduced_ < open && !courses_[introduced_].isPlain()) {
        ++introduced_;
    }
    Seen chosen;
    if (introduced_ < open || seen_.empty()) {
        chosen.course = &courses_.at(introduced_++);
    } else {
        // Draws from the oldest third: seven seen courses give 7 / 3 + 1 = 3 candidates.
        const auto place = seen_.begin() + random.below(static_cast<int>(seen_.size()) / 3 + 1);
        chosen = *place;
        seen_.erase(place);
    }
    const bool reversed = !plain_ && chosen.course->isReversible() && chosen.visits % 2 == 1;
    seen_.push_back({chosen.course, chosen.visits + 1});
    return {*chosen.course, reversed};
}

}  // namespace assets
