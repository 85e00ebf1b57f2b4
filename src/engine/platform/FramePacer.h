// Turns real time into fixed steps, so that the game runs at one speed on a display of any rate.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

class FramePacer {
public:
    /// After a stall the game slows down rather than leap ahead by more steps than this.
    static constexpr int kMostStepsAtOnce = 6;

    explicit FramePacer(double interval) : interval_(interval) {}

    /// Lets this many seconds pass, and answers how many steps are due.
    int advance(double seconds) {
        owed_ += seconds;
        const double due = std::floor(owed_ / interval_);
        owed_ -= due * interval_;
        return static_cast<int>(std::clamp<double>(due, 0, kMostStepsAtOnce));
    }

    double secondsUntilNextStep() const { return interval_ - owed_; }

private:
    double interval_;
    double owed_ = 0;
};

}  // namespace engine
