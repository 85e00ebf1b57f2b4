/*
 * Stands in as the engine's log sink and copies each line it is handed. The destructor puts the
 * previous sink back, so nested captures have to end in the reverse order of their start.
 */
#include "support/LogCapture.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

namespace support {

// lines_ is declared before previousSink_, so it exists before the first line can arrive.
LogCapture::LogCapture()
    : previousSink_(engine::setLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}

LogCapture::~LogCapture() {
    engine::setLogSink(previousSink_);
    if (!testing::Test::HasFailure()) return;

    constexpr std::size_t kLinesShown = 40;
    // Of 100 lines this starts at 60; of 10 it starts at 0, where a plain subtraction would wrap.
    for (std::size_t i = lines_.size() - std::min(lines_.size(), kLinesShown); i < lines_.size(); ++i) {
        std::printf("log: %s\n", lines_[i].c_str());
    }
}

int LogCapture::count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines_, holdsText));
}

}  // namespace support
