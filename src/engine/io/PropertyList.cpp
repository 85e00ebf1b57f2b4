/*
 * Turns XML text into nested Values by recursive descent. One function picks the reader by tag,
 * and the readers of arrays and dictionaries call it again, one level deeper, for their contents.
 * A failure at any depth empties the whole result, so callers never see half a list.
 */
#include "engine/io/PropertyList.h"

#include <pugixml.hpp>

#include "engine/io/ParseResource.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

std::optional<Value> parseElement(pugi::xml_node element, int depth);

std::optional<Value> parseArray(pugi::xml_node array, int depth) {
    Value::Array elements;
    for (const pugi::xml_node child : array) {
        auto element = parseElement(child, depth + 1);
        if (!element) return std::nullopt;
        elements.push_back(std::move(*element));
    }
    return elements;
}

std::optional<Value> parseDictionary(pugi::xml_node dictionary, int depth) {
    Value::Map members;
    // Keys and values alternate as siblings, so each step skips two. A key without a value hands
    // on a null node, whose empty tag parseElement refuses. When a key occurs twice, the later
    // value wins.
    for (pugi::xml_node key = dictionary.first_child(); key; key = key.next_sibling().next_sibling()) {
        auto member = parseElement(key.next_sibling(), depth + 1);
        if (std::string_view(key.name()) != "key" || !member) return std::nullopt;
        members.insert_or_assign(key.child_value(), std::move(*member));
    }
    return members;
}

std::optional<Value> parseElement(pugi::xml_node element, int depth) {
    // Bounds the recursion, and so the stack, for hostile nesting: the outermost element has depth
    // 0, and one at depth 65 fails the parse.
    if (depth > kDeepestNesting) return std::nullopt;

    const std::string_view tag = element.name();
    if (tag == "dict") return parseDictionary(element, depth);
    if (tag == "array") return parseArray(element, depth);
    if (tag == "true" || tag == "false") return tag == "true";

    Value text = element.child_value();
    if (tag == "integer") return text.asInt();
    if (tag == "real") return text.asDouble();
    if (tag == "string" || tag == "data" || tag == "date") return text;
    return std::nullopt;
}

}  // namespace

std::optional<Value> parsePropertyList(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    const pugi::xml_node wrapper = document.child("plist");
    return parseElement(wrapper ? wrapper.first_child() : document.document_element(), 0);
}

std::optional<Value> readPropertyList(std::string_view name) {
    return parseResource(name, parsePropertyList);
}

}  // namespace engine
