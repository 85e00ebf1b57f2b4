// The steps that every reader of a resource shares.
#pragma once

#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {

/// Hands a resource's bytes to `parse`, which returns an optional. A failure of either is reported by name.
[[nodiscard]] auto parseResource(std::string_view name, auto parse) -> decltype(parse(std::string_view())) {
    const auto bytes = files::read(name);
    if (!bytes) {
        reportMissing(name);
        return {};
    }
    auto result = parse(*bytes);
    if (!result) reportMissing(name, "malformed");
    return result;
}

}  // namespace engine
