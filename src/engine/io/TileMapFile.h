// The contents of an orthogonal tiled map in the TMX format, as plain data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Value.h"

namespace engine {

struct TileMapFile {
    /// One picture cut into tiles, which are numbered row by row from its top left.
    struct TileSet {
        std::uint32_t firstId = 1;
        /// A resource name, already joined with the map's folder.
        std::string image;
        int tileWidth = 0;
        int tileHeight = 0;
        int spacing = 0;
        int margin = 0;
    };

    struct Layer {
        std::string name;
        bool visible = true;
        float opacity = 1;
        /// Exactly columns * rows tile ids, the top row first; 0 is no tile. Flip marks are dropped.
        std::vector<std::uint32_t> tiles;
    };

    struct ObjectGroup {
        std::string name;
        /// Maps of "name", "type", "x", "y", "width", "height" and the object's own properties.
        /// "x" and "y" are the object's bottom-left corner, from the map's bottom-left with y up.
        std::vector<Value> objects;
    };

    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<TileSet> tileSets;
    std::vector<Layer> layers;
    std::vector<ObjectGroup> objectGroups;

    /// Nothing, and a report by name, when the resource is missing or malformed.
    [[nodiscard]] static std::optional<TileMapFile> read(std::string_view name);
    /// Tile sets must be inline and layers in CSV. `name` places the tile sets' pictures.
    [[nodiscard]] static std::optional<TileMapFile> parse(std::string_view text, std::string_view name = {});

    /// Null when no set holds the tile.
    const TileSet* tileSetOf(std::uint32_t tile) const;
    /// Null when the map has no such group.
    const ObjectGroup* objectGroup(std::string_view name) const;
};

}  // namespace engine
