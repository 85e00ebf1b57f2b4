// A value of one of the kinds that data files hold. Reading is lenient: any value reads as any type, and
// what does not convert gives zero, false or an empty result.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value {
public:
    using Array = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    enum class Kind { Null, Bool, Int, Double, String, Array, Map };

    Value();
    Value(bool value);
    Value(int value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(Array elements);
    Value(Map members);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool operator==(const Value& other) const;

    Kind kind() const { return static_cast<Kind>(content_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    /// A real number is cut toward zero and a text gives its leading digits, both clamped to an int's range.
    int asInt() const;
    /// Always finite.
    float asFloat() const;
    double asDouble() const;
    /// A text is true unless it is "0" or "false".
    bool asBool() const;
    std::string asString() const;
    const Array& asArray() const;
    const Map& asMap() const;

    /// The member of a map; null when there is none.
    const Value& operator[](std::string_view key) const;
    /// The element of an array; null when there is none.
    const Value& operator[](int index) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, Array, Map> content_;
};

}  // namespace engine
