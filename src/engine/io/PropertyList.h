// XML property lists: sprite sheets, particle systems and text tables.
#pragma once

#include <optional>
#include <string_view>

#include "engine/io/Value.h"

namespace engine {

/// Nothing when the text is not a property list. <data> and <date> elements read as their text.
[[nodiscard]] std::optional<Value> parsePropertyList(std::string_view text);

/// Nothing, and a report by name, when the resource is missing or malformed.
[[nodiscard]] std::optional<Value> readPropertyList(std::string_view name);

}  // namespace engine
