/*
 * Parses the whole file at each call, finds the member named by the key and copies its array out,
 * so the result does not depend on the parsed document.
 */
#include "minigames/tdef/data/ReaderJson.h"

#include <rapidjson/document.h>

#include "engine/io/Files.h"

namespace tdef {
namespace {

using engine::Value;

// A fraction, a boolean or an integer too large for an int becomes the empty value, which makes
// loadRow refuse the row.
Value toValue(const rapidjson::Value& element) {
    if (element.IsInt()) return element.GetInt();
    if (element.IsString()) return std::string(element.GetString(), element.GetStringLength());
    return {};
}

Row loadRow(std::string_view file, std::string_view key, Value::Kind kind) {
    // A file that cannot be read counts as empty text, which does not parse, so it ends as an
    // empty row.
    const std::string text = engine::files::read(file).value_or("");
    rapidjson::Document document;
    // Iteratively, so that no depth of nesting can exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError() || !document.IsObject()) return {};

    // Read as const: comparing the mutable iterators is ambiguous in C++20.
    const rapidjson::Value& root = document;
    const auto member = root.FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
    if (member == root.MemberEnd() || !member->value.IsArray()) return {};

    Row row;
    for (const rapidjson::Value& element : member->value.GetArray()) {
        // One element of another kind discards the whole row: [3, "x"] read as integers gives
        // nothing, not [3].
        if (row.emplace_back(toValue(element)).kind() != kind) return {};
    }
    return row;
}

}  // namespace

Row ReaderJson::LoadJsonIntFromFile(std::string_view file, std::string_view key) {
    return loadRow(file, key, Value::Kind::Int);
}

Row ReaderJson::LoadJsonStringFromFile(std::string_view file, std::string_view key) {
    return loadRow(file, key, Value::Kind::String);
}

}  // namespace tdef
