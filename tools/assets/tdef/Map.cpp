// A level's tiled map: the plan's object groups over one screen-sized tile, the painted ground.

#include <sstream>

#include "assets/tdef/Ground.h"
#include "assets/tdef/Jobs.h"
#include "assets/tdef/Parts.h"

namespace assets::tdef {
namespace {

constexpr int kGroundQuality = 70;

/// The board on which the game's two counters stand, the level's sign, and the place of the pause button.
constexpr Box kCounterBoard{22, 31, 286, 62};
// Both slots must lie within the counter board, which spans x 22 to 308 and y 31 to 93.
constexpr Box kCounterSlots[] = {{44, 45, 126, 37}, {204, 45, 90, 37}};
constexpr Box kNameBoard = Box::around({640, 44}, 330, 50);
constexpr Box kPauseButton = Box::around({1220, 60}, 84, 84);

// Painted from back to front: the mascot behind the nest, the bowl with its hollow, the loose
// straws over the rim and the eggs last.
void drawNest(Canvas& canvas, Point centre, Random& random) {
    constexpr Color kStraws[] = {0xFFE49C, 0xE8B458, 0xB87C34, 0x8C5420};
    drawMascot(canvas, centre - Point(0, 60), 0.82);
    const auto placed = canvas.at(centre);
    solid(canvas, ellipse({}, 50, 38), {0xE0AC58, 0xA86C2C, palette::kWood.dark}, {.shadow = 4});
    hollow(canvas, ellipse({0, -2}, 36, 25), {0xA86C30, 0x6C3C14, 0x301404}, 4);
    {
        // 0.76 is 38 / 50, the proportion of the bowl, so a circle of radius 50 falls on its rim
        // and the straws can be placed by plain angles and distances.
        const auto tilted = canvas.stretch(1, 0.76);
        for (int straw = 0; straw < 150; ++straw) {
            const double angle = random.angle();
            const Point from = polar(random.between(36, 52), angle);
            const Point to = polar(random.between(36, 54), angle + 0.55);
            // A straw runs 0.55 radians along the rim, bent through a point about halfway at
            // distance 47, so that it follows the curve. None starts or ends closer than 36, which
            // keeps the hollow open.
            canvas.stroke(Path().moveTo(from).quadTo(polar(47, angle + 0.27), to), random.pick(kStraws), 1.7);
        }
    }
    // The upper eggs come first, so the lower ones overlap them. They lean outward with their
    // distance from the middle: 21 / 60 = 0.35 radians for the outermost pair.
    for (const Point egg : {Point(-11, -12), Point(11, -12), Point(-21, 3), Point(21, 3), Point(0, 6)}) {
        drawEgg(canvas, egg, 10.5, egg.x / 60);
    }
}

// The ropes start at y -6, above the screen, so the board seems to hang from beyond its edge. The
// plank covers their lower ends.
void drawHangingBoard(Canvas& canvas, const Box& board) {
    dropShadow(canvas, roundedRect(board, 16), 6);
    for (const double x : {board.x + 36, board.right() - 36}) rope(canvas, {{x, -6}, {x, board.y + 6}}, 8);
    drawPlank(canvas, board, 16, {0xD89C58, 0x9C5C2A, 0x4A240C});
}

// Paints the level from the sea upward, each layer over the one before. One generator, seeded by
// the level, feeds every step from the sea to the nest, so a level comes out the same in each run.
// An extra random draw in one step changes all the steps after it, and so does a new order.
void drawGround(Canvas& canvas, const MapPlan& plan) {
    const Theme& theme = plan.season.theme;
    Random random(plan.level + 1);
    drawSea(canvas, MapPlan::kScreen, plan.coasts, theme, random);
    for (const Points& coast : plan.coasts) drawIsland(canvas, coast, theme, random);
    Theme turf = theme;
    turf.foliage = plan.season.lawn;
    for (const Points& lawn : plan.lawns) drawGrass(canvas, lawn, turf, random);
    drawRoads(canvas, plan, random);
    // The boxes are kept free because the boards below and the game's pause button would cover
    // whatever grew there.
    drawScenery(canvas, plan, {kCounterBoard, kNameBoard, kPauseButton}, random);
    drawNest(canvas, plan.nest(), random);
    // Darkens the edges before the boards are drawn, so that these keep their full brightness.
    vignette(canvas, MapPlan::kScreen, {darker(theme.deep, 0.5), 0.4});

    drawHangingBoard(canvas, kCounterBoard);
    for (const Box& slot : kCounterSlots) drawSlot(canvas, slot, 18);
    drawHangingBoard(canvas, kNameBoard);
    TextStyle style = labelStyle(28, palette::kWood.dark);
    style.maxWidth = kNameBoard.width - 30;
    drawText(canvas, std::to_string(plan.level + 1) + ". " + plan.name, kNameBoard.centre() - Point(0, 1),
             style);
}

/// A tile larger than the grid grows up and right from its cell, so the ground stands in the bottom left one.
std::string groundLayer() {
    // A grid of zeros, no tile, but for a 1 at the start of the last row. The list may not end in
    // a comma, so the last one is erased and the line break after it stays.
    std::string cells;
    for (int row = 0; row < MapPlan::kRows; ++row) {
        for (int column = 0; column < MapPlan::kColumns; ++column) {
            cells += row == MapPlan::kRows - 1 && column == 0 ? "1," : "0,";
        }
        cells += '\n';
    }
    return cells.erase(cells.rfind(','), 1);
}

// Writes a map whose grid has the game's small cells but whose one tile is as large as the screen.
// The tileset starts at number 1, which is what the 1 in the ground layer refers to.
std::string tiledMap(const MapPlan& plan, const std::string& groundFile) {
    const auto pair = [](const std::string& prefix, double width, double height) {
        return prefix + "width=\"" + formatNumber(width) + "\" " + prefix + "height=\"" +
               formatNumber(height) + '"';
    };
    const std::string grid = pair("", MapPlan::kColumns, MapPlan::kRows);
    const Box& screen = MapPlan::kScreen;

    std::ostringstream out;
    out << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
        << R"(<map version="1.0" orientation="orthogonal" )" << grid << ' '
        << pair("tile", MapPlan::kCell, MapPlan::kCell) << ">\n"
        << R"( <tileset firstgid="1" name="ground" tilecount="1" columns="1" )"
        << pair("tile", screen.width, screen.height) << ">\n"
        << "  <image source=\"" << groundFile << "\" " << pair("", screen.width, screen.height) << "/>\n"
        << " </tileset>\n"
        << R"( <layer name="ground" )" << grid << ">\n"
        << "  <data encoding=\"csv\">\n"
        << groundLayer() << "  </data>\n </layer>\n";
    // Counts on across the groups, so that an object's id is unique in the whole map and not just
    // in its group.
    int objectId = 0;
    for (const auto& [name, points] : plan.groups) {
        out << " <objectgroup name=\"" << name << "\">\n";
        for (const Point point : points) {
            out << "  <object id=\"" << ++objectId << "\" x=\"" << point.x << "\" y=\"" << point.y
                << "\"/>\n";
        }
        out << " </objectgroup>\n";
    }
    out << "</map>\n";
    return out.str();
}

}  // namespace

// Saves the picture and the map that shows it. Both go to the same folder and the map names its
// image relative to itself, so the name is passed on without "Maps/".
void makeMap(const MapPlan& plan) {
    const std::string groundFile = numbered("ground", plan.level, 1, ".webp");
    const auto drawing = [&](Canvas& canvas) { drawGround(canvas, plan); };
    savePicture("Maps/" + groundFile, render(MapPlan::kScreen.width, MapPlan::kScreen.height, drawing, 1),
                kGroundQuality);
    saveText(numbered("Maps/map", plan.level, 1, ".tmx"), tiledMap(plan, groundFile));
}

}  // namespace assets::tdef
