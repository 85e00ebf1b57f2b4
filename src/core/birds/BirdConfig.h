// The nine kinds of bird.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vortle {

struct BirdKind {
    /// An animation of the frames numbered from 1.
    struct Clip {
        int frames;
        float delay;
    };

    const char* name;
    int score;
    int lives;
    Clip flight;
    std::optional<Clip> glide;  ///< A kind that cannot glide flaps on.
};

class BirdConfig {
public:
    static constexpr std::array<BirdKind, 9> kKinds{{
        {"bird_a", 100, 1, {3, 0.16F}, std::nullopt},
        {"bird_b", 100, 1, {9, 0.17F}, {{3, 0.21F}}},
        {"bird_c", 100, 1, {9, 0.18F}, {{3, 0.22F}}},
        {"bird_d", 200, 1, {9, 0.19F}, {{3, 0.23F}}},
        {"bird_e", 200, 1, {9, 0.20F}, {{3, 0.24F}}},
        {"bird_f", 300, 2, {9, 0.21F}, {{3, 0.25F}}},
        {"bird_g", 300, 2, {9, 0.22F}, {{3, 0.26F}}},
        {"bird_h", 400, 3, {9, 0.23F}, {{2, 0.40F}}},
        {"bird_i", 400, 3, {9, 0.25F}, {{3, 0.28F}}},
    }};

    /// The kind's place in kKinds.
    static std::optional<std::size_t> indexOf(std::string_view name);
    /// What a catch scores; 0 for a name that is no kind's.
    static int getScoreByName(std::string_view name);
    /// The hits it takes to catch one; 0 for a name that is no kind's.
    static int getLifeLenByName(std::string_view name);
};

/// A number for each kind, in the order of BirdConfig::kKinds.
using BirdCounts = std::array<int, BirdConfig::kKinds.size()>;

}  // namespace vortle
