// The text format of tracks and level plans: one statement to a line, a keyword and its words.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace assets {

/// Reading a word that is missing or malformed throws, with the file and line in the message.
struct Statement {
    std::string place;  ///< "file:line"
    std::string keyword;
    std::vector<std::string> words;

    const std::string& word(size_t index) const;
    float number(size_t index) const;
    /// A word such as "320,600".
    engine::Vec2 point(size_t index) const;
    std::vector<engine::Vec2> points() const;

    [[noreturn]] void fail(const std::string& reason) const;
};

/// The file's statements, without blank lines and "#" comments. Throws when it cannot be read.
[[nodiscard]] std::vector<Statement> readStatements(const std::string& file);

}  // namespace assets
