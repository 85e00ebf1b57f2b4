/*
 * Parses text into a tree that is kept only if the whole parse succeeds, and writes a value back
 * as text. A null root_ is the one sign of failure.
 */
#include "core/json/JsonDocument.h"

#include <json/reader.h>
#include <json/writer.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace vortle {

JsonDocument::JsonDocument(std::string_view text) {
    if (text.empty()) return;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    auto root = std::make_shared<Json::Value>();
    try {
        if (reader->parse(text.data(), text.data() + text.size(), root.get(), nullptr))
            root_ = std::move(root);
    } catch (const Json::Exception&) {
        // The reader throws when the nesting is too deep; such a text is just not valid.
        root_.reset();
    }
}

JsonDocument JsonDocument::load(const std::string& file) {
    const auto text = engine::files::read(file);
    if (!text) engine::reportMissing(file);
    // A missing file becomes the empty text, which the constructor leaves at once with root_ null.
    return JsonDocument(text ? std::string_view(*text) : std::string_view());
}

std::string writeCompact(const Json::Value& value) {
    return Json::FastWriter().write(value);
}

}  // namespace vortle
