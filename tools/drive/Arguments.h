// The words of one line of a script, taken from the left. A word that is absent or unfit is a Failure.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace drive {

class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return text_.empty(); }

    std::string_view word();
    /// All that is left, with the spaces within it.
    std::string_view rest();
    double number(double least, double most);
    /// A whole number that is not negative.
    int count();
    engine::Vec2 point();

private:
    std::string_view take(std::size_t length);

    std::string_view text_;
};

}  // namespace drive
