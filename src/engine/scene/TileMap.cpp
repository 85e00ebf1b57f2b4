/*
 * Turns the parsed map into a flat list of textured rectangles once, in the constructor, so that
 * drawing only walks the list. Layers are added in the file's order, so a later one is drawn over
 * an earlier one. Hidden layers leave no tiles at all.
 */
#include "engine/scene/TileMap.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {

TileMap::TileMap(TileMapFile map) : map_(std::move(map)) {
    const Size cell(map_.tileWidth, map_.tileHeight);
    setContentSize({cell.width * map_.columns, cell.height * map_.rows});
    for (const TileMapFile::Layer& layer : map_.layers) {
        if (!layer.visible) continue;
        const Color color{.a = static_cast<std::uint8_t>(std::clamp(layer.opacity, 0.f, 1.f) * 255)};
        for (int i = 0; i < std::ssize(layer.tiles); ++i) {
            // Tiles run from the top row down, but y grows upward: with 10 columns and 5 rows,
            // tile 13 is in column 3, row 3 from the bottom.
            const int rowFromBottom = map_.rows - 1 - i / map_.columns;
            addTile(layer.tiles[i], {cell.width * (i % map_.columns), cell.height * rowFromBottom}, color);
        }
    }
}

TileMap* TileMap::create(std::string_view file) {
    std::optional<TileMapFile> map = TileMapFile::read(file);
    return map ? make<TileMap>(std::move(*map)) : nullptr;
}

void TileMap::addTile(std::uint32_t id, Vec2 corner, Color color) {
    const TileMapFile::TileSet* set = id == 0 ? nullptr : map_.tileSetOf(id);
    Texture* texture = set ? TextureCache::instance().load(set->image) : nullptr;
    if (!texture) return;

    const Size size(set->tileWidth, set->tileHeight);
    const Vec2 pitch(size.width + set->spacing, size.height + set->spacing);
    // The last tile of a row has no spacing after it, so one is added: with margin 1, spacing 1
    // and tiles 16 wide, a width of 69 gives 68 / 17 = 4.
    const float perRow = std::floor((texture->size().width - 2.f * set->margin + set->spacing) / pitch.x);
    // Put as a negation so that NaN is turned away too.
    if (!(perRow >= 1)) return;
    const auto index = static_cast<float>(id - set->firstId);
    const Vec2 origin(set->margin + pitch.x * std::fmod(index, perRow),
                      set->margin + pitch.y * std::floor(index / perRow));
    // Half a texel in from the edges, or filtering would draw the neighbours in the set as seams.
    const float inset = size == texture->size() ? 0 : 0.5f;
    const Rect area(origin + Vec2(inset, inset), {size.width - 2 * inset, size.height - 2 * inset});
    tiles_.push_back({texture, area, {corner, size}, color});
}

void TileMap::draw(DrawList& list, const Transform& toScreen) {
    for (const Tile& tile : tiles_) list.add(tile.texture, tile.area, tile.bounds, toScreen, tile.color);
}

}  // namespace engine
