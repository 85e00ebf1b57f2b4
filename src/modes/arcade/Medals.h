// The pictures that stand for the first places of the Arcade list.
#pragma once

#include <array>

namespace vortle {

inline constexpr std::array kMedalPictures{"top_one.png", "top_two.png", "top_three.png"};

}  // namespace vortle
