/*
 * Reads a level's tile map and turns its object groups into entities and routes. Object positions
 * are snapped to cells, and each fixture is then dressed and added to the layer at its own depth.
 * The board keeps hold of the tower bases, which are picked by index later, while decorations are
 * left to the layer alone.
 */
#include "minigames/tdef/play/Board.h"

#include "engine/base/Log.h"
#include "engine/scene/TileMap.h"
#include "minigames/tdef/Depth.h"

namespace tdef {
namespace {

/// How the objects of one of the map's groups are shown.
struct Fixture {
    const char* group;
    // The size on screen, which may differ from that of the frames: the airship's are 80 by 80 but
    // are shown at 40 by 40.
    engine::Size spriteSize;
    Flipbook animation;
    int depth;
};

const Fixture kTowerBase{"towerbase", {80, 80}, {"Maps/towerbase", 7, 0.1F, {80, 80}}, depth::kTowerBase};
const Fixture kDecorations[] = {
    {"fungus", {40, 40}, {"Maps/fungus_fat", 6, 0.2F, {40, 40}}, depth::kFungus},
    {"airship", {40, 40}, {"Maps/airship", 6, 0.15F, {80, 80}}, depth::kAirship},
};

std::vector<Pos> cellsOf(const engine::TileMap& map, const char* groupName) {
    const auto* group = map.objectGroup(groupName);
    if (!group) {
        engine::log("the map has no group \"%s\"", groupName);
        return {};
    }
    std::vector<Pos> cells;
    for (const engine::Value& object : group->objects) {
        // Floats choose the constructor that turns pixels into a cell: an x of 130 falls in cell
        // 3, whose left edge is at 120.
        cells.emplace_back(object["x"].asFloat(), object["y"].asFloat());
    }
    return cells;
}

void install(Entity* entity, const Fixture& fixture, engine::Node& layer) {
    entity->BindSprite(fixture.animation.frameFile(0));
    entity->SetSpriteSize(fixture.spriteSize);
    entity->loop(fixture.animation);
    layer.addChild(entity, fixture.depth);
}

}  // namespace

Board Board::initMap(engine::Node& layer, int level) {
    Board board;
    auto* map = engine::TileMap::create(engine::format("Maps/map%d.tmx", level));
    // The empty board has no path, so isPlayable is false for it.
    if (!map) return board;
    layer.addChild(map, depth::kMap);

    for (const Pos cell : cellsOf(*map, kTowerBase.group)) {
        install(board.towerBases_.emplace_back(TowerBase::create(cell)), kTowerBase, layer);
    }
    for (const Fixture& decoration : kDecorations) {
        for (const Pos cell : cellsOf(*map, decoration.group)) {
            install(Entity::create(cell), decoration, layer);
        }
    }
    board.pathPoints_ = cellsOf(*map, "path");
    // The second route is optional, so it is looked up first to keep cellsOf from logging its
    // absence.
    if (map->objectGroup("path1")) board.path1Points_ = cellsOf(*map, "path1");
    return board;
}

}  // namespace tdef
