// The log, the count of resources that could not be loaded, and printf-style formatting.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

[[nodiscard, gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Writes one line.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

using LogSink = std::function<void(std::string_view line)>;
/// Sends the lines elsewhere (an empty sink: to standard error) and returns the sink used before.
LogSink setLogSink(LogSink sink);

/// Notes that a resource is missing or malformed. Each name is logged once.
void reportMissing(std::string_view name, std::string_view problem = "not found");
const std::set<std::string>& missingResources();
void forgetMissingResources();

}  // namespace engine
