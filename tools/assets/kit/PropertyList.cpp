/*
 * Builds a tree of tagged values and prints it as XML. The constructors choose a tag from the C++
 * type, set() and add() append children and return the same node so that calls can be chained, and
 * document() puts the header and footer round what write() prints recursively. Text stays raw in
 * the tree and is escaped only as it is printed, so callers pass plain text.
 */
#include "assets/kit/PropertyList.h"

#include <utility>

#include "assets/kit/Output.h"

namespace assets {
namespace {

std::string escaped(const std::string& text) {
    std::string result;
    for (const char letter : text) {
        switch (letter) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            default: result += letter;
        }
    }
    return result;
}

}  // namespace

PropertyList::PropertyList(std::string tag, std::string text)
    : tag_(std::move(tag)), text_(std::move(text)) {}
// The tag itself carries the value: with neither text nor children, write() prints one
// self-closing element.
PropertyList::PropertyList(bool value) : PropertyList(value ? "true" : "false", "") {}
PropertyList::PropertyList(int value) : PropertyList("integer", std::to_string(value)) {}
PropertyList::PropertyList(double value) : PropertyList("real", formatNumber(value)) {}
// Without this overload a string literal would become a bool, since C++ prefers the
// pointer-to-bool conversion to building a std::string.
PropertyList::PropertyList(const char* value) : PropertyList("string", value) {}
PropertyList::PropertyList(std::string value) : PropertyList("string", std::move(value)) {}

PropertyList PropertyList::dict() {
    return {"dict", ""};
}

PropertyList PropertyList::array() {
    return {"array", ""};
}

std::string PropertyList::tuple(std::initializer_list<double> numbers) {
    std::string text;
    for (const double number : numbers) text += (text.empty() ? "" : ",") + formatNumber(number);
    return '{' + text + '}';
}

// Key and value become two neighbouring children, so entries keep the order of the calls, and a
// key set twice is written twice.
PropertyList& PropertyList::set(std::string key, PropertyList value) {
    return add({"key", std::move(key)}).add(std::move(value));
}

PropertyList& PropertyList::add(PropertyList value) {
    children_.push_back(std::move(value));
    return *this;
}

void PropertyList::write(std::string& out, std::size_t depth) const {
    const std::string indent(depth, '\t');
    // Empty dictionaries, arrays and strings end here too. Once a node has children, its own text
    // is not printed.
    if (children_.empty()) {
        out += indent + '<' + tag_ + (text_.empty() ? "/" : '>' + escaped(text_) + "</" + tag_) + ">\n";
        return;
    }
    out += indent + '<' + tag_ + ">\n";
    for (const PropertyList& child : children_) child.write(out, depth + 1);
    out += indent + "</" + tag_ + ">\n";
}

std::string PropertyList::document() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    write(out, 0);
    return out + "</plist>\n";
}

void PropertyList::save(const std::string& name) const {
    saveText(name, document());
}

}  // namespace assets
