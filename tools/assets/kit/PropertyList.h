// A value of an XML property list: `PropertyList::dict().set("width", 3).set("name", "reef")`.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace assets {

class PropertyList {
public:
    PropertyList(bool value);
    PropertyList(int value);
    PropertyList(double value);
    PropertyList(const char* value);
    PropertyList(std::string value);
    static PropertyList dict();
    static PropertyList array();
    /// A string such as "{3,4.5}", the form of points, sizes and colours.
    static std::string tuple(std::initializer_list<double> numbers);

    /// Adds to a dictionary.
    PropertyList& set(std::string key, PropertyList value);
    /// Adds to an array.
    PropertyList& add(PropertyList value);

    std::string document() const;
    /// `name` is a path from the resource root.
    void save(const std::string& name) const;

private:
    PropertyList(std::string tag, std::string text);
    void write(std::string& out, std::size_t depth) const;

    std::string tag_;
    std::string text_;
    std::vector<PropertyList> children_;
};

}  // namespace assets
