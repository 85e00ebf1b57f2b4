// Chooses the track of one level after another: a new one as soon as the plan opens it, otherwise
// one of those that the player has not seen for longest.
#pragma once

#include <deque>

#include "assets/kit/Random.h"
#include "assets/levels/Course.h"

namespace assets {

class Itinerary {
public:
    struct Visit {
        const Course& course;
        bool reversed = false;

        float speedFactor() const { return reversed ? course.reversedSpeedFactor : course.speedFactor; }
    };

    /// The courses must outlive it. A plain itinerary has plain courses only, all forwards.
    Itinerary(const std::vector<Course>& courses, bool plain) : courses_(courses), plain_(plain) {}

    /// Among the first `open` courses.
    Visit next(size_t open, Random& random);

private:
    struct Seen {
        const Course* course = nullptr;
        int visits = 0;
    };

    const std::vector<Course>& courses_;
    bool plain_;
    size_t introduced_ = 0;
    std::deque<Seen> seen_;  ///< The most recent last.
};

}  // namespace assets
