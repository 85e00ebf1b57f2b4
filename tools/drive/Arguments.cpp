/*
 * Cuts a line into words and numbers through views, without copying, so the text must outlive both
 * the Arguments and the views it hands out. Every read goes through take, which keeps text_
 * trimmed at both ends; an empty text_ therefore means that nothing is left.
 */
#include "drive/Arguments.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "drive/Failure.h"

namespace drive {
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr double kFarthestCoordinate = 1e6;

std::string_view trimmed(std::string_view text) {
    // For text of spaces alone, min turns npos into the full length, and below npos + 1 wraps to
    // 0.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

template <class Number>
Number parse(std::string_view word, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up: "3.5" read as an int stops at the point and fails. NaN fails
    // the range test.
    if (error == std::errc() && end == word.end() && number >= least && number <= most) return number;
    throw Failure("\"" + std::string(word) + "\" is not a fit number");
}

}  // namespace

Arguments::Arguments(std::string_view line) : text_(trimmed(line)) {}

std::string_view Arguments::take(std::size_t length) {
    if (isEmpty()) throw Failure("an argument is missing");
    const std::string_view taken = text_.substr(0, length);
    text_ = trimmed(text_.substr(taken.size()));
    return taken;
}

std::string_view Arguments::word() {
    // When no space is left the length is npos, which substr cuts down to the whole text.
    return take(text_.find_first_of(kSpaces));
}

std::string_view Arguments::rest() {
    return take(text_.size());
}

double Arguments::number(double least, double most) {
    return parse(word(), least, most);
}

int Arguments::count() {
    return parse(word(), 0, std::numeric_limits<int>::max());
}

engine::Vec2 Arguments::point() {
    const double x = number(-kFarthestCoordinate, kFarthestCoordinate);
    return {x, number(-kFarthestCoordinate, kFarthestCoordinate)};
}

}  // namespace drive
