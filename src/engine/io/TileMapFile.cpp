/*
 * Converts TMX text into plain structs. The map's own measures are checked first, because the tile
 * count of each layer and the flipping of object heights are products of them. One unsound tile
 * set or layer rejects the whole map, whereas objects are never refused and their missing numbers
 * become 0. Lookups afterwards return pointers into the map's vectors, which last only as long as
 * those stay unchanged.
 */
#include "engine/io/TileMapFile.h"

#include <algorithm>
#include <charconv>

#include <pugixml.hpp>

#include "engine/io/ParseResource.h"

namespace engine {
namespace {

/// No count or length in a sound map comes near this; it keeps their products within an int.
constexpr int kLargestMeasure = 16384;
/// The top bits of a tile id mark flips and turns.
constexpr std::uint32_t kTileIdMask = 0x0FFFFFFF;

// Two measures at the limit multiply to 16384 * 16384 = 268435456, well within an int. Spacing and
// margin pass 0 as the least, since they may be absent.
bool isMeasure(int value, int least = 1) {
    return value >= least && value <= kLargestMeasure;
}

// Goes through Value so that the number reads alike in every locale and is always finite: "abc"
// and "nan" both give 0.
float numberOf(pugi::xml_node element, const char* attribute, const char* fallback = "0") {
    return Value(element.attribute(attribute).as_string(fallback)).asFloat();
}

std::optional<TileMapFile::TileSet> parseTileSet(pugi::xml_node element, std::string_view mapName) {
    const std::string_view picture = element.child("image").attribute("source").value();
    TileMapFile::TileSet set{.firstId = element.attribute("firstgid").as_uint(1),
                             .image = files::sibling(mapName, picture),
                             .tileWidth = element.attribute("tilewidth").as_int(),
                             .tileHeight = element.attribute("tileheight").as_int(),
                             .spacing = element.attribute("spacing").as_int(),
                             .margin = element.attribute("margin").as_int()};
    // A tile set kept in a separate file has no image element here, so its picture is empty and it
    // is refused. Missing tile sizes read as 0 and fail too.
    const bool isSound = !picture.empty() && set.firstId > 0 && isMeasure(set.tileWidth) &&
                         isMeasure(set.tileHeight) && isMeasure(set.spacing, 0) && isMeasure(set.margin, 0);
    return isSound ? std::optional(std::move(set)) : std::nullopt;
}

/// Reads as far as the text is a list of numbers.
std::vector<std::uint32_t> parseTiles(std::string_view text) {
    std::vector<std::uint32_t> tiles;
    // Commas and white space separate alike, so "1, 2\n3" gives three tiles. Each pass resumes
    // where the last number ended; a minus sign, a letter or a number beyond 32 bits ends the
    // list.
    for (std::size_t start = 0; (start = text.find_first_not_of(", \t\r\n", start)) != text.npos;) {
        std::uint32_t tile = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), tile);
        if (error != std::errc()) break;
        // For example, 2147483653 is 0x80000005, tile 5 with its top bit set, and is kept as 5.
        tiles.push_back(tile & kTileIdMask);
        start = end - text.data();
    }
    return tiles;
}

std::optional<TileMapFile::Layer> parseLayer(pugi::xml_node element, int tileCount) {
    TileMapFile::Layer layer{.name = element.attribute("name").value(),
                             .visible = element.attribute("visible").as_bool(true),
                             .opacity = std::clamp(numberOf(element, "opacity", "1"), 0.0F, 1.0F),
                             .tiles = parseTiles(element.child_value("data"))};
    // Also catches a list that parseTiles broke off early. Code that indexes by row and column can
    // rely on the exact count.
    return std::ssize(layer.tiles) == tileCount ? std::optional(std::move(layer)) : std::nullopt;
}

Value parseObject(pugi::xml_node element, int mapHeight) {
    const double height = numberOf(element, "height");
    // The file gives a tile object's bottom edge and any other object's top edge, down from the map's top.
    const double bottom = numberOf(element, "y") + (element.attribute("gid") ? 0 : height);
    Value::Map object{{"name", element.attribute("name").value()},
                      {"type", element.attribute("type").value()},
                      {"x", numberOf(element, "x")},
                      {"y", mapHeight - bottom},
                      {"width", numberOf(element, "width")},
                      {"height", height}};
    for (const pugi::xml_node property : element.child("properties").children("property")) {
        // emplace keeps an entry that exists, so a property called "x" or "name" cannot replace
        // the object's own, and the first of two equal names stays.
        object.emplace(property.attribute("name").value(), property.attribute("value").value());
    }
    return object;
}

TileMapFile::ObjectGroup parseObjectGroup(pugi::xml_node element, int mapHeight) {
    TileMapFile::ObjectGroup group{.name = element.attribute("name").value()};
    for (const pugi::xml_node object : element.children("object")) {
        group.objects.push_back(parseObject(object, mapHeight));
    }
    return group;
}

}  // namespace

std::optional<TileMapFile> TileMapFile::read(std::string_view name) {
    // The name serves twice: to find the resource and, inside parse, to place the pictures beside
    // it.
    return parseResource(name, [name](std::string_view text) { return parse(text, name); });
}

std::optional<TileMapFile> TileMapFile::parse(std::string_view text, std::string_view name) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    const pugi::xml_node root = document.child("map");
    // A map that states no orientation counts as orthogonal.
    if (std::string_view(root.attribute("orientation").as_string("orthogonal")) != "orthogonal")
        return std::nullopt;

    TileMapFile map{.columns = root.attribute("width").as_int(),
                    .rows = root.attribute("height").as_int(),
                    .tileWidth = root.attribute("tilewidth").as_int(),
                    .tileHeight = root.attribute("tileheight").as_int()};
    // Must stay ahead of the loops below, which multiply these numbers.
    for (const int measure : {map.columns, map.rows, map.tileWidth, map.tileHeight}) {
        if (!isMeasure(measure)) return std::nullopt;
    }

    for (const pugi::xml_node element : root.children("tileset")) {
        auto set = parseTileSet(element, name);
        if (!set) return std::nullopt;
        map.tileSets.push_back(std::move(*set));
    }
    for (const pugi::xml_node element : root.children("layer")) {
        auto layer = parseLayer(element, map.columns * map.rows);
        if (!layer) return std::nullopt;
        map.layers.push_back(std::move(*layer));
    }
    for (const pugi::xml_node element : root.children("objectgroup")) {
        map.objectGroups.push_back(parseObjectGroup(element, map.rows * map.tileHeight));
    }
    return map;
}

// Picks the greatest firstId that does not exceed the tile, so the sets may come in any order.
// With sets starting at 1 and 101, tile 100 belongs to the first and 101 to the second. Tile 0
// finds none in a parsed map, where each firstId is at least 1.
const TileMapFile::TileSet* TileMapFile::tileSetOf(std::uint32_t tile) const {
    const TileSet* holder = nullptr;
    for (const TileSet& set : tileSets) {
        if (set.firstId <= tile && (!holder || set.firstId > holder->firstId)) holder = &set;
    }
    return holder;
}

const TileMapFile::ObjectGroup* TileMapFile::objectGroup(std::string_view name) const {
    // If several groups share the name, the first in the file is returned.
    const auto group = std::ranges::find(objectGroups, name, &ObjectGroup::name);
    return group != objectGroups.end() ? &*group : nullptr;
}

}  // namespace engine
