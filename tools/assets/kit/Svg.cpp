/*
 * Turns elements of an SVG file into outlines, or paints them. withDrawing() loads the file, finds
 * the id and hands the node to its callback; outlineOf() makes the geometry, going down through
 * groups and references, and paint() picks a style from the attributes. Elements, transforms and
 * colours outside the supported set end in an exception. Nodes belong to the document inside
 * withDrawing(), so none may outlive the callback.
 */
#include "assets/kit/Svg.h"

#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "assets/kit/Finish.h"
#include "assets/kit/Group.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

using Node = pugi::xml_node;

[[noreturn]] void refuse(const std::string& what) {
    throw std::runtime_error("cannot read " + what);
}

Node findById(Node root, std::string_view id) {
    const Node found = root.find_node([id](Node node) { return node.attribute("id").value() == id; });
    if (!found) refuse("the id \"" + std::string(id) + "\", which nothing has");
    return found;
}

/// The element's own value, or else that of the nearest group round it.
pugi::xml_attribute inherited(Node node, const char* name) {
    while (node && !node.attribute(name)) node = node.parent();
    // If nothing up to the root has the attribute, the node is null by now and so is the result,
    // and the caller's default applies.
    return node.attribute(name);
}

Color colorOf(Node node, const std::string& name) {
    // Unlike in standard SVG, a shape with no fill on itself or round it is not black but
    // unfilled.
    const std::string text = inherited(node, name.c_str()).as_string("none");
    if (text == "none") return {};
    // Only the form "#ff8000" passes; colour names and the short "#f80" are refused.
    if (text.size() != 7 || text.front() != '#') refuse("the colour " + text);
    return {std::stoi(text.substr(1), nullptr, 16),
            inherited(node, (name + "-opacity").c_str()).as_double(1)};
}

/// `step` is one of a transform list, less its closing bracket: "rotate(30 4 4".
Path applyStep(const Path& shape, std::string step) {
    // With brackets and commas blanked, "rotate(30,4,4" reads as a word and three numbers, and a
    // comma between two steps vanishes too.
    std::ranges::replace_if(
        step, [](char letter) { return letter == '(' || letter == ','; }, ' ');
    std::istringstream words(step);
    std::string kind;
    words >> kind;
    std::vector<double> values;
    for (double value = 0; words >> value;) values.push_back(value);
    const std::size_t given = values.size();
    // Missing values become 0, so translate(5) moves only sideways and rotate(30) turns about the
    // origin. The count is taken beforehand because scale(2) must use 2 for both directions, not 2
    // and 0.
    values.resize(3);

    // Blanks after the last closing bracket arrive as a step without a name.
    if (kind.empty()) return shape;
    if (kind == "translate") return shape.moved({values[0], values[1]});
    if (kind == "rotate") {
        const Point pivot(values[1], values[2]);
        return shape.moved(-pivot).placed(pivot, values[0] * kPi / 180);
    }
    if (kind != "scale") refuse("the transform " + kind);
    const Point factor(values[0], given > 1 ? values[1] : values[0]);
    const Path scaled = shape.scaled(factor.x, factor.y);
    // A mirrored half must wind as the other does, or their overlap would be a hole.
    return factor.x * factor.y < 0 ? scaled.reversed() : scaled;
}

Path transformed(Path shape, Node node) {
    std::istringstream list(node.attribute("transform").value());
    std::vector<std::string> steps;
    for (std::string step; std::getline(list, step, ')');) steps.push_back(step);
    // The last step in the list acts first. Under "translate(10) scale(2)" a point at 3 goes to 6
    // and then to 16.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) shape = applyStep(shape, *step);
    return shape;
}

/// Before the element's own transform.
Path outlineOf(Node node) {
    const std::string kind = node.name();
    const auto number = [node](const char* name) { return node.attribute(name).as_double(); };
    const Point centre(number("cx"), number("cy"));
    if (kind == "path") return Path(node.attribute("d").value());
    if (kind == "circle") return circle(centre, number("r"));
    if (kind == "ellipse") return ellipse(centre, number("rx"), number("ry"));
    if (kind == "rect")
        return roundedRect({number("x"), number("y"), number("width"), number("height")}, number("rx"));
    if (kind == "use") {
        // The default "#" lets substr(1) work even when href is absent; an empty text would make
        // it throw.
        const Node original =
            findById(node.root(), std::string_view(node.attribute("href").as_string("#")).substr(1));
        // The original's own transform is applied here, and that of the referring element by the
        // caller.
        return transformed(outlineOf(original), original);
    }
    if (kind != "g") refuse("the element <" + kind + '>');
    Path all;
    for (const Node child : node.children()) all += transformed(outlineOf(child), child);
    return all;
}

void paint(Canvas& canvas, Node node, const Path& shape) {
    const Color fill = colorOf(node, "fill");
    const Color stroke = colorOf(node, "stroke");
    // An invisible stroke counts as width 0, so the relief edge and the stroke test below need no
    // check of their own.
    const double width = stroke.visible() ? inherited(node, "stroke-width").as_double(1) : 0;
    const auto finish = [node](const char* name, double usual = 0) {
        return inherited(node, name).as_double(usual);
    };
    // A visible data-light selects the relief and takes precedence over data-blur. A blurred shape
    // gets its fill alone, without a stroke.
    if (const Color light = colorOf(node, "data-light"); light.visible()) {
        solid(canvas, shape, {light, fill, stroke},
              {width / 2, finish("data-bevel"), finish("data-shadow"),
               finish("data-highlight", Relief().highlight)});
    } else if (const double blur = finish("data-blur"); blur > 0) {
        canvas.softFill(shape, fill, {blur});
    } else {
        // The stroke goes down first, so an opaque fill covers its inner half and only the outer
        // half shows.
        if (width > 0) canvas.stroke(shape, stroke, width);
        if (fill.visible()) canvas.fill(shape, fill);
    }
}

/// Reads the named drawing's file, and adds the name to whatever goes wrong with it.
template <typename Use>
auto withDrawing(const std::string& name, const Use& use) {
    try {
        // "icons#play" is the id "play" in drawings/icons.svg. Without a mark, npos + 1 wraps to
        // 0, so the whole name serves as both file and id.
        const std::size_t mark = name.find('#');
        const std::string file = contentFile("drawings/" + name.substr(0, mark) + ".svg");
        pugi::xml_document document;
        if (const auto result = document.load_file(file.c_str()); !result)
            refuse(file + ": " + result.description());
        return use(findById(document, name.substr(mark + 1)));
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

}  // namespace

// The transform on the named element itself is left out; those of the elements inside it are
// applied.
Path svgOutline(const std::string& name) {
    return withDrawing(name, outlineOf);
}

void drawSvg(Canvas& canvas, const std::string& name) {
    withDrawing(name, [&](Node drawing) {
        // A lone shape is painted as it is. In a group each direct child is painted in file order,
        // later ones on top, and a nested group becomes one outline with one style.
        if (!drawing.first_child()) return paint(canvas, drawing, outlineOf(drawing));
        for (const Node part : drawing.children()) paint(canvas, part, transformed(outlineOf(part), part));
    });
}

}  // namespace assets
