#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink currentSink;
std::set<std::string> missingNames;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments) {
    va_list measuring;
    va_copy(measuring, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, measuring), 0), '\0');
    va_end(measuring);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);
    if (currentSink) {
        currentSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void reportMissing(std::string_view name, std::string_view problem) {
    const auto [entry, isNew] = missingNames.emplace(name);
    if (isNew) log("Resource \"%s\": %s", entry->c_str(), std::string(problem).c_str());
}

const std::set<std::string>& missingResources() {
    return missingNames;
}

void forgetMissingResources() {
    missingNames.clear();
}

}  // namespace engine
