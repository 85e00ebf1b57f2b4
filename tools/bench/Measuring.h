// What the benchmarks measure with.
#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace bench {

// Times are sampled in seconds; these factors turn them into the unit of a counter.
inline constexpr double kMilli = 1e3;
inline constexpr double kMicro = 1e6;

/// A brief run does a little of everything, and its figures mean nothing.
inline bool isBrief = false;

inline int unlessBrief(int full, int brief = 1) {
    return isBrief ? brief : full;
}

double secondsOf(auto work) {
    // The steady clock does not jump when the system's time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

using Samples = std::vector<double>;

inline double percentile(Samples samples, double percent) {
    // The rank is rounded down, so the median of four samples is the second smallest. At least one
    // sample is needed. The samples come as a copy, since nth_element reorders them.
    const auto rank = static_cast<long>(percent / 100 * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, samples.begin() + rank);
    return samples.at(rank);
}

inline double median(const Samples& samples) {
    return percentile(samples, 50);
}

inline double mean(const Samples& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

}  // namespace bench
