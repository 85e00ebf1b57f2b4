/*
 * Holds one of several kinds of content and converts between them on reading, without ever
 * failing. Numeric reads mostly pass through asDouble, which turns infinities, NaN and unreadable
 * text into 0, and are then clamped to the narrower type. Reading a container from the wrong kind,
 * or a missing member, yields a shared empty object, so lookups can be chained without checks.
 */
#include "engine/io/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// Clamps in the wider type before casting, because casting a floating-point number out of range is
// undefined: 1e300 becomes the largest int. NaN would pass through the clamp, so it must be
// removed beforehand, as asDouble does.
template <class Number>
Number clampTo(auto value) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<decltype(value)>(value, Limits::lowest(), Limits::max()));
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

/// Unlike strtod, this reads the same in every locale.
double leadingNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign. For blank text the search gives
    // npos, which min turns into the full length. "12px" reads as 12, while "abc" and "1e999"
    // leave the 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string shortestText(double number) {
    // Enough for any double: the shortest form that reads back exactly takes at most 24
    // characters.
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), number).ptr};
}

template <class Content>
const Content& orEmpty(const Content* content) {
    // Static, so the returned reference outlives the call; there is one for each content type.
    static const Content kEmpty;
    return content ? *content : kEmpty;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : content_(value) {}
Value::Value(int value) : content_(value) {}
Value::Value(double value) : content_(value) {}
// Without this overload a string literal would convert to bool rather than to text.
Value::Value(const char* text) : content_(std::string(text ? text : "")) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(Array elements) : content_(std::move(elements)) {}
Value::Value(Map members) : content_(std::move(members)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value& other) const {
    return content_ == other.content_;
}

int Value::asInt() const {
    if (const auto* text = std::get_if<std::string>(&content_)) {
        // Text is read as an integer, not by way of asDouble, so "1e3" gives 1 here but 1000 from
        // asDouble. "99999999999" is clamped to 2147483647.
        return clampTo<int>(std::strtoll(text->c_str(), nullptr, 10));
    }
    return clampTo<int>(asDouble());
}

float Value::asFloat() const {
    return clampTo<float>(asDouble());
}

double Value::asDouble() const {
    switch (kind()) {
        case Kind::Bool: return std::get<bool>(content_) ? 1 : 0;
        case Kind::Int: return std::get<int>(content_);
        case Kind::Double: return finiteOrZero(std::get<double>(content_));
        case Kind::String: return finiteOrZero(leadingNumber(std::get<std::string>(content_)));
        default: return 0;
    }
}

bool Value::asBool() const {
    // Only these two exact texts are false; "0.0" and the empty text are true.
    if (const auto* text = std::get_if<std::string>(&content_)) return *text != "0" && *text != "false";
    return asDouble() != 0;
}

std::string Value::asString() const {
    switch (kind()) {
        case Kind::Bool: return asBool() ? "true" : "false";
        case Kind::Int: return std::to_string(asInt());
        case Kind::Double: return shortestText(asDouble());
        case Kind::String: return std::get<std::string>(content_);
        default: return {};
    }
}

const Value::Array& Value::asArray() const {
    return orEmpty(std::get_if<Array>(&content_));
}

const Value::Map& Value::asMap() const {
    return orEmpty(std::get_if<Map>(&content_));
}

const Value& Value::operator[](std::string_view key) const {
    const auto member = asMap().find(key);
    // A missing key gives a null Value, whose own lookups are empty again, so value["a"]["b"]
    // works when "a" is absent.
    return orEmpty(member != asMap().end() ? &member->second : nullptr);
}

const Value& Value::operator[](int index) const {
    // Negative and too large indexes both give the null Value, as does any index into something
    // that is not an array.
    return orEmpty(index >= 0 && index < std::ssize(asArray()) ? &asArray()[index] : nullptr);
}

}  // namespace engine
