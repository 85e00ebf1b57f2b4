// Reads one row of a data file: a JSON object whose members are arrays. Whatever is not such a row,
// with every element of the kind asked for, reads as an empty one.
#pragma once

#include <string_view>

#include "engine/io/Value.h"

namespace tdef {

using Row = engine::Value::Array;

class ReaderJson {
public:
    [[nodiscard]] static Row LoadJsonIntFromFile(std::string_view file, std::string_view key);
    [[nodiscard]] static Row LoadJsonStringFromFile(std::string_view file, std::string_view key);
};

}  // namespace tdef
