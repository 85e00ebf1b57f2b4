#include "engine/base/Random.h"

#include <random>

#include "engine/base/WallClock.h"

namespace engine::random {
namespace {

std::mt19937_64 generator;
std::uint64_t clockSalt = 0;

}  // namespace

void seed(std::uint64_t value) {
    generator.seed(value);
}

void seedFromClock() {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
    seed(static_cast<std::uint64_t>(wallclock::now()) ^ (clockSalt * kSpread));
}

void setSalt(std::uint64_t salt) {
    clockSalt = salt;
}

int next() {
    return static_cast<int>(generator() >> 33);
}

int below(int count) {
    return count > 0 ? next() % count : 0;
}

float unit() {
    return static_cast<float>(generator() >> 40) / (1 << 24);
}

}  // namespace engine::random
