/*
 * Splits a text file into statements and converts their words only when a caller asks for them.
 * All failures in a statement go through one function that puts its file and line before the
 * reason, so callers need no checks of their own.
 */
#include "assets/tracks/Statement.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assets {
namespace {

float parseNumber(const Statement& statement, const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that doesn't fit, so "12px" yields 12 without an error
    // code; comparing the end rejects it.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        statement.fail("'" + text + "' is not a number");
    }
    return value;
}

}  // namespace

const std::string& Statement::word(size_t index) const {
    if (index >= words.size()) {
        fail("'" + keyword + "' needs more words");
    }
    return words[index];
}

float Statement::number(size_t index) const {
    return parseNumber(*this, word(index));
}

engine::Vec2 Statement::point(size_t index) const {
    const std::string& text = word(index);
    const size_t comma = text.find(',');
    if (comma == std::string::npos) {
        fail("'" + text + "' is not a pair of numbers");
    }
    // Splits at the first comma, so in "1,2,3" the second part is "2,3" and fails as a number.
    return {parseNumber(*this, text.substr(0, comma)), parseNumber(*this, text.substr(comma + 1))};
}

std::vector<engine::Vec2> Statement::points() const {
    // Reading the first point unconditionally makes a statement without words throw instead of
    // giving an empty list.
    std::vector<engine::Vec2> all{point(0)};
    for (size_t index = 1; index < words.size(); ++index) {
        all.push_back(point(index));
    }
    return all;
}

void Statement::fail(const std::string& reason) const {
    throw std::runtime_error(place + ": " + reason);
}

std::vector<Statement> readStatements(const std::string& file) {
    std::ifstream input(file);
    if (!input) {
        throw std::runtime_error("cannot read " + file);
    }
    std::vector<Statement> statements;
    std::string line;
    for (int lineNumber = 1; std::getline(input, line); ++lineNumber) {
        // Without a "#" the search gives npos, and substr then keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        Statement statement{.place = file + ":" + std::to_string(lineNumber)};
        // A line without a keyword is dropped but still counted, so the numbers match the file.
        if (words >> statement.keyword) {
            for (std::string word; words >> word;) {
                statement.words.push_back(word);
            }
            statements.push_back(std::move(statement));
        }
    }
    return statements;
}

}  // namespace assets
