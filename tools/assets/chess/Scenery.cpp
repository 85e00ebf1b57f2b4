/*
 * Paints the chess game's floor and title, a large general's stone and the victory medallion. The
 * first two lay props on a seascape, shade the edges, and only then add what has to stay bright.
 * The other two move the canvas first and draw round the new origin: the stone stays where the
 * caller's origin is, and the medallion goes to the board's centre.
 */
#include "assets/chess/Scenery.h"

#include "assets/chess/Board.h"
#include "assets/chess/Stones.h"
#include "assets/props/Props.h"
#include "assets/props/Seascape.h"

namespace assets::chess {
namespace {

using enum Thing;

/// Under the game's black "Voice" and the music button.
constexpr Box kVoiceTag(478, 341, 122, 38);

void drawConfetti(Canvas& canvas, const Box& box) {
    Random random(12);
    for (int index = 0; index < 44; ++index) {
        const Point centre = random.inside(box);
        // Held for one turn of the loop, so each piece gets its own place and angle and none adds
        // to the next.
        const auto placed = canvas.at(centre, random.angle());
        // Pieces 0, 3, 6 and so on are stars, 15 of the 44; the others are paper strips.
        solid(canvas, index % 3 == 0 ? star({}, 7) : roundedRect(Box::around({}, 10, 5), 1.5),
              orbTones(index % kOrbColors), {.outline = 0.6, .bevel = 0});
    }
}

}  // namespace

void drawFloor(Canvas& canvas) {
    // The land runs past the left, top and bottom of the window, so only its right coast shows.
    // The lawn's edge turns in to x 300 between y 60 and 420, where the board covers it.
    drawSeascape(canvas, kScreen,
                 {.islands = {{{-90, -70},
                               {340, -110},
                               {690, -50},
                               {716, 80},
                               {700, 210},
                               {722, 330},
                               {790, 420},
                               {800, 560},
                               {340, 590},
                               {-90, 550}}},
                  .lawns = {{{-40, -30},
                             {200, -40},
                             {490, -24},
                             {478, 20},
                             {300, 60},
                             {300, 420},
                             {490, 452},
                             {520, 510},
                             {200, 520},
                             {-40, 510}}}});
    drawProps(canvas, {{Boat, {768, 84}, 42, 1.35},
                       {Fish, {770, 200}, 12, 1.9},
                       {Fish, {784, 228}, 9, 1.8},
                       {Skerry, {776, 310}, 15},
                       {Bush, {4, 60}, 30},
                       {Bush, {0, 300}, 28},
                       {Flower, {8, 180}, 9},
                       {Bush, {486, 470}, 30},
                       {Flower, {494, 458}, 12},
                       {Starfish, {490, 150}, 12, 0.3},
                       {Shell, {488, 268}, 9, -0.4},
                       {Crab, {668, 372}, 24, -0.2},
                       {Shell, {690, 446}, 11, 0.5},
                       {Palm, {778, 462}, 78}});
    // Shading comes before the board's shadow, the tag and the mascot, so it does not darken them.
    vignette(canvas, kScreen, {0x7C3050, 0.16});
    // Only the board's shadow is painted here, at the place where the game shows the board itself.
    dropShadow(canvas, roundedRect(kBoard, kBoardCorner), 6, 0.5);
    solid(canvas, pill(kVoiceTag), {0xFFFCEA, 0xFFE8B4, palette::kCream.dark}, {.bevel = 2, .shadow = 3});
    drawMascot(canvas, {590, 432}, 0.72);
}

void drawTitle(Canvas& canvas) {
    drawSeascape(canvas, kScreen,
                 {.islands = {{{96, 220},
                               {190, 112},
                               {400, 84},
                               {620, 112},
                               {712, 230},
                               {690, 370},
                               {560, 470},
                               {400, 500},
                               {220, 466},
                               {110, 360}}},
                  .lawns = {{{118, 270}, {160, 230}, {206, 300}, {256, 370}, {244, 428}, {170, 396}},
                            {{690, 270}, {646, 230}, {600, 300}, {560, 370}, {570, 428}, {646, 380}}}});
    // A radius of 300 exceeds half the window's height, 240, so the rays reach the top and bottom
    // edges.
    sunburst(canvas, kScreen.centre(), 300, 16, {kWhite, 0.5});
    drawProps(canvas, {{Boat, {70, 60}, 46, -0.4},
                       {Gull, {724, 58}, 44, -1},
                       {Lifebuoy, {756, 410}, 20},
                       {Fish, {50, 410}, 13, -0.9},
                       {Fish, {34, 442}, 10, -0.8},
                       {Fish, {70, 446}, 9, -1},
                       {Skerry, {770, 160}, 16},
                       {Bush, {206, 384}, 30},
                       {Flower, {222, 394}, 12},
                       {Palm, {124, 286}, 84},
                       {Bush, {600, 384}, 28},
                       {Flower, {586, 394}, 10},
                       {Palm, {682, 280}, 80},
                       {Starfish, {296, 420}, 16, 0.3},
                       {Crab, {512, 410}, 24, -0.15}});
    vignette(canvas, kScreen, {0x062C78, 0.3});
    drawMascot(canvas, {400, 392}, 0.95, Mood::Joyful);
    drawRibbon(canvas, {400, 72}, 400, "Chinese Chess");
}

void drawGreatStone(Canvas& canvas, bool red) {
    // The stones of the two sides lean opposite ways, and both are 3.3 times the size that
    // `drawStone` gives.
    const auto placed = canvas.at({}, red ? -0.12 : 0.12, 3.3);
    drawStone(canvas, red ? Side::Red : Side::Black, red ? "帥" : "將");
}

void drawVictory(Canvas& canvas) {
    // All positions below count from the board's centre, (244, 240), so the medallion's own centre
    // lies at (244, 206).
    const auto placed = canvas.at(kBoard.centre());
    const Point centre(0, -34);
    solid(canvas, circle(centre, 122), palette::kWood, {.outline = 2, .shadow = 8});
    // The rope's radius of 113 lies midway between the rim at 122 and the opening at 104.
    rope(canvas, circle(centre, 113).flattened(), 8);
    hollow(canvas, circle(centre, 104), {0x45DCD8, 0x1478D0, palette::kNavy}, 4);
    sunburst(canvas, centre, 104, 14, {kWhite, 0.8});
    // The box is wider than the medallion, so confetti spills over the rim; stars, mascot and
    // ribbon come later and cover it.
    drawConfetti(canvas, {-170, -160, 340, 250});
    drawGoldStar(canvas, {-118, -36}, 28, -0.3);
    drawGoldStar(canvas, {118, -36}, 28, 0.3);
    drawMascot(canvas, {0, -58}, 1.05, Mood::Joyful);
    drawRibbon(canvas, {0, 28}, 270, "Victory!");
}

}  // namespace assets::chess
