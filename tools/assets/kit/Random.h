// Seeded random numbers for scattering things: a seed gives the same drawing on every run.
#pragma once

#include <cstdint>
#include <iterator>

#include "assets/kit/Geometry.h"

namespace assets {

// Every draw goes through unit(), which advances the one state. Adding, dropping or reordering a
// call therefore changes all later results from the same object.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, not including, 1.
    double unit() {
        // Only a copy is scrambled; the state itself just grows by an odd step, so it takes all
        // 2^64 values before one repeats.
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        // Keeps 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53 and
        // never rounds up to 1.
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

    double between(double low, double high) { return low + (high - low) * unit(); }
    /// From -reach to reach.
    double spread(double reach) { return between(-reach, reach); }
    double angle() { return between(0, kTurn); }
    int below(int count) { return static_cast<int>(unit() * count); }
    bool chance(double probability) { return unit() < probability; }
    Point inside(const Box& box) { return {between(box.x, box.right()), between(box.y, box.bottom())}; }

    // The container must not be empty, because below(0) is 0.
    template <typename Choices>
    auto pick(const Choices& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

    template <typename Item>
    void shuffle(std::vector<Item>& items) {
        for (int left = static_cast<int>(items.size()); left > 1; --left) {
            std::swap(items[left - 1], items[below(left)]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace assets
