// A lenient look at one value of a JsonDocument, good while the document lives. Whatever is absent,
// of another type or out of range reads as zero, as the empty text or as an empty list.
#pragma once

#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace vortle {

class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const Json::Value* value) : value_(value) {}

    bool isNull() const;
    /// The member of an object.
    JsonView operator[](const std::string& key) const;
    /// The elements of an array.
    std::vector<JsonView> elements() const;

    /// A real number is truncated toward zero, and true reads 1.
    int asInt() const;
    unsigned asUnsigned() const;
    float asFloat() const;
    bool asBool() const;
    std::string asString() const;

private:
    const Json::Value* value_ = nullptr;
};

}  // namespace vortle
