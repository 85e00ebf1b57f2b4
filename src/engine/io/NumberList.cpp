#include "engine/io/NumberList.h"

#include <algorithm>
#include <charconv>

namespace engine {

void parseNumbers(std::string_view text, std::span<float> numbers) {
    constexpr float kLargest = 1e6f;
    for (float& number : numbers) {
        text.remove_prefix(std::min(text.find_first_not_of("{} "), text.size()));
        number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        if (!(std::abs(number) <= kLargest)) number = 0;
        const std::size_t comma = text.find(',');
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
}

}  // namespace engine
