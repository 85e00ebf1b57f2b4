/*
 * Reads JSON values through a pointer that may be null, testing the type before each access
 * because jsoncpp throws on a mismatch. A failed lookup gives an empty view, so chained lookups
 * need no checks between them.
 */
#include "core/json/JsonView.h"

#include <limits>

#include <json/value.h>

namespace vortle {

namespace {

template <class Number>
Number read(const Json::Value* value) {
    // isDouble holds for whole numbers too.
    if (!value || !(value->isDouble() || value->isBool())) return 0;
    const double number = value->asDouble();
    using Limits = std::numeric_limits<Number>;
    // The range is tested before the cast, which is undefined outside it: -1 as unsigned reads 0,
    // 2.9 as int reads 2.
    return number >= Limits::lowest() && number <= Limits::max() ? static_cast<Number>(number) : 0;
}

}  // namespace

bool JsonView::isNull() const {
    return !value_ || value_->isNull();
}

JsonView JsonView::operator[](const std::string& key) const {
    if (!value_ || !value_->isObject()) return {};
    return JsonView(value_->find(key.data(), key.data() + key.size()));
}

std::vector<JsonView> JsonView::elements() const {
    std::vector<JsonView> elements;
    if (value_ && value_->isArray()) {
        for (const Json::Value& element : *value_) elements.emplace_back(&element);
    }
    return elements;
}

int JsonView::asInt() const {
    return read<int>(value_);
}

unsigned JsonView::asUnsigned() const {
    return read<unsigned>(value_);
}

float JsonView::asFloat() const {
    return read<float>(value_);
}

bool JsonView::asBool() const {
    // Read as a double, since 0.5 counts as true but would truncate to 0 as an int.
    return read<double>(value_) != 0;
}

std::string JsonView::asString() const {
    return value_ && value_->isString() ? value_->asString() : std::string();
}

}  // namespace vortle
