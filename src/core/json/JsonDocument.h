// A parsed JSON text, and the one form in which the game writes JSON. No text makes either throw.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/json/JsonView.h"

namespace vortle {

class JsonDocument {
public:
    explicit JsonDocument(std::string_view text);
    /// Parses a packaged file. One that is missing is reported, and is as good as one that is not JSON.
    [[nodiscard]] static JsonDocument load(const std::string& file);

    bool isValid() const { return root_ != nullptr; }
    /// Null when the text was not valid.
    JsonView root() const { return JsonView(root_.get()); }

private:
    std::shared_ptr<const Json::Value> root_;
};

/// Without spaces, members in the order of their keys, one newline at the end.
[[nodiscard]] std::string writeCompact(const Json::Value& value);

}  // namespace vortle
