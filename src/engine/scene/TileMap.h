// A node that shows an orthogonal tiled map, with its bottom-left corner at its position.
#pragma once

#include <string_view>
#include <vector>

#include "engine/io/TileMapFile.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class TileMap : public Node {
public:
    explicit TileMap(TileMapFile map);
    /// Null, and reported, when the file is missing or malformed.
    static TileMap* create(std::string_view file);

    /// Null when the map has no such group.
    const TileMapFile::ObjectGroup* objectGroup(std::string_view name) const {
        return map_.objectGroup(name);
    }

protected:
    void draw(DrawList& list, const Transform& toScreen) override;

private:
    struct Tile {
        Ref<Texture> texture;
        Rect area;
        Rect bounds;
        Color color;
    };

    void addTile(std::uint32_t id, Vec2 corner, Color color);

    TileMapFile map_;
    std::vector<Tile> tiles_;
};

}  // namespace engine
