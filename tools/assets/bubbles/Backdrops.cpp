/*
 * Paints the bubble shooter's play screen and title screen. Both start from a seascape whose
 * callback adds the water effects, then lay props, the mascot and the game's furniture on top, so
 * later calls cover earlier ones. The play screen's launcher and float line follow from shared
 * constants and the bubble radius, while the title groups its main figures round one point. Where
 * the canvas origin is moved, the move lasts until the scope ends.
 */
#include "assets/bubbles/Backdrops.h"

#include "assets/bubbles/Bubbles.h"
#include "assets/props/Props.h"
#include "assets/props/Seascape.h"

namespace assets::bubbles {
namespace {

using enum Thing;

constexpr Point kLaunchPoint(kScreen.width / 2, kScreen.height * 0.9);
constexpr double kQueueY = kScreen.height * 0.95;
constexpr int kQueueLength = 4;
/// Just below the board's last row.
constexpr double kFloatLineY = 632;

/// The bubbles stand out against the dark, the blue ones too.
void drawDeep(Canvas& canvas) {
    // The dark layer fades from 0.92 opaque at the top to nothing at y 800, so the sea's own
    // colours come back toward the beach.
    canvas.paint(vertical(0, 800, {{0x081858, 0.92}, {0.55, {0x0A2C84, 0.7}}, {0x0A4CA8, 0.0}}));
    Random random(5);
    drawProps(canvas, {{Ray, {170, 470}, 62, 0.9}, {Ray, {96, 560}, 34, 1}});
    for (int index = 0; index < 26; ++index) {
        const Point centre = random.inside({0, 0, kScreen.width, kFloatLineY});
        glow(canvas, centre, random.between(3, 8), {0x9CF0FF, 0.5});
    }
}

void drawFloatLine(Canvas& canvas) {
    // Maps a share of the width to a point on the sagging cord: 0 gives (0, 632) and 0.5 about
    // (352, 642), with a ripple of up to 2 included. Cord and floats both use it, so the floats
    // stay on the cord.
    const auto along = [](double share) {
        return Point(kScreen.width * share,
                     kFloatLineY + 10 * std::sin(kPi * share) + 2 * std::sin(25 * share));
    };
    const Points cord = sample(80, along);
    // The shadow has to go down before the rope that casts it.
    canvas.softStroke(polyline(cord), {palette::kNavy, 0.4}, 5, {3, {4, 9}});
    rope(canvas, cord, 5);
    constexpr int kFloats = 11;
    for (int index = 0; index < kFloats; ++index) {
        // The half step centres each float in its share of the width: 11 of them stand 64 apart,
        // from x 32 to x 672. Being odd in number, they begin and end with red.
        const Point centre = along((index + 0.5) / kFloats);
        canvas.stroke(ellipse(centre + Point(0, 2), 19, 12), {kWhite, 0.4}, 1.6, {22, 7, 9, 6});
        solid(canvas, pill(Box::around(centre, 26, 15)), index % 2 == 0 ? palette::kRed : palette::kCream,
              {.outline = 1.2, .bevel = 2.5, .shadow = 3});
        glint(canvas, centre + Point(-5, -3), 3);
    }
}

void drawLauncher(Canvas& canvas) {
    // Slots sit one bubble's width apart to the right of the launch point, with centres from x 416
    // to x 608.
    const auto slot = [](int index) { return Point(kLaunchPoint.x + 2 * kRadius * (index + 1), kQueueY); };
    // A box of no height through the four centres, grown by 36 on each side, becomes 264 by 72.
    // Its ends are half circles that leave 4 to spare round a bubble of radius 32.
    const Box groove = Box(slot(0).x, kQueueY, 2 * kRadius * (kQueueLength - 1), 0).grown(kRadius + 4);
    dropShadow(canvas, pill(groove.grown(10)), 5);
    drawPlank(canvas, groove.grown(10), kRadius + 14);
    drawSlot(canvas, groove, kRadius + 4);
    drawText(canvas, "Next", {groove.centre().x, groove.y - 14}, labelStyle(28, palette::kWood.dark));

    // From here on the launch point is the origin, so the groove, which uses screen coordinates,
    // must be drawn before.
    const auto placed = canvas.at(kLaunchPoint);
    Random random(9);
    drawWhirlpool(canvas, {}, 43, 0.6);
    drawStoneRing(canvas, 39, 54, 13, palette::kStone, random);
    solid(canvas, roundedPolygon({{0, -80}, {19, -50}, {0, -56}, {-19, -50}}, 0.18), palette::kGold,
          {.outline = 2, .shadow = 3});
}

void drawBunch(Canvas& canvas, Point centre) {
    constexpr int kRing[] = {1, kSilvery, 2, 3, 4, 0, 5, kGolden, 1};
    for (int index = 0; const int kind : kRing) {
        // Runs from -4 to 4, so the nine bubbles spread evenly about the top, shrink from 44 to 34
        // and leave a gap below. The 4 is the middle index and must change with the length of the
        // list.
        const double fromTop = index++ - 4;
        drawBubble(canvas, centre + polar(222, fromTop * 0.44 - kPi / 2), 44 - 2.5 * std::abs(fromTop), kind);
    }
}

/// Tells what a special bubble does.
void drawLegend(Canvas& canvas, double y, int kind, std::string_view text) {
    drawBubble(canvas, {190, y}, 29, kind);
    drawText(canvas, text, {236, y},
             {.size = 26,
              .top = palette::kInk,
              .align = Align::Left,
              .maxWidth = 316,
              .weight = 0.01,
              .tracking = 0.02});
}

}  // namespace

void drawCove(Canvas& canvas) {
    // The outline runs past the sides and the bottom of the screen, so only its upper edge appears
    // as a coast.
    const Points shore = {{-80, 830}, {70, 868},   {210, 912},  {352, 922}, {500, 908},  {640, 858},
                          {790, 826}, {840, 1100}, {660, 1280}, {40, 1280}, {-130, 1100}};
    drawSeascape(canvas, kScreen,
                 {.islands = {shore},
                  .lawns = {{{-40, 960}, {40, 980}, {84, 1060}, {130, 1150}, {-40, 1190}}},
                  .onWater = drawDeep});
    drawFloatLine(canvas);
    drawProps(canvas, {{Fish, {560, 716}, 14, 3.3},
                       {Fish, {598, 700}, 11, 3.2},
                       {Fish, {596, 736}, 10, 3.4},
                       {Boat, {108, 752}, 50, -0.22},
                       {Skerry, {672, 786}, 22},
                       {Skerry, {640, 806}, 10},
                       {Bush, {34, 1104}, 42},
                       {Flower, {84, 1108}, 14},
                       {Flower, {62, 1062}, 10},
                       {Palm, {12, 952}, 104},
                       {Rock, {676, 1000}, 17},
                       {Palm, {712, 916}, 86},
                       {Crab, {566, 962}, 26, -0.15},
                       {Starfish, {456, 972}, 15, 0.4},
                       {Shell, {310, 1106}, 13, -0.4},
                       {Shell, {140, 948}, 11, 0.5},
                       {Starfish, {152, 1108}, 13, -0.3},
                       {Shell, {684, 1116}, 10, 0.7}});
    drawMascot(canvas, {200, 1028}, 1.08);
    drawLauncher(canvas);
    vignette(canvas, kScreen, {0x062C78, 0.22});
}

void drawTitle(Canvas& canvas) {
    // Maelstrom, glow, bubbles and mascot are all placed from this point.
    constexpr Point kEye(kScreen.width / 2, 410);
    const Points shore = {{-80, 740},  {90, 722},   {352, 690}, {610, 722},  {790, 740},
                          {840, 1100}, {660, 1280}, {40, 1280}, {-130, 1100}};
    drawSeascape(canvas, kScreen,
                 {.islands = {shore},
                  .lawns = {{{-40, 1010}, {80, 1030}, {190, 1150}, {-40, 1190}},
                            {{744, 1010}, {624, 1030}, {514, 1150}, {744, 1190}}},
                  .onWater = [&](Canvas& water) { drawMaelstrom(water, kEye, 320); }});
    glow(canvas, kEye, 260, {0x58F0FF, 0.55});
    drawProps(canvas, {{Fish, {56, 220}, 14, -1},
                       {Fish, {34, 256}, 11, -1.1},
                       {Fish, {68, 262}, 10, -0.9},
                       {Lifebuoy, {640, 200}, 24, 0.4},
                       {Skerry, {40, 630}, 24},
                       {Skerry, {76, 654}, 11},
                       {Boat, {626, 626}, 46, 0.3},
                       {Palm, {14, 838}, 104},
                       {Palm, {700, 862}, 96},
                       {Bush, {52, 1086}, 46},
                       {Bush, {656, 1090}, 44},
                       {Flower, {112, 1106}, 15},
                       {Flower, {596, 1110}, 14},
                       {Flower, {676, 1040}, 10},
                       {Crab, {352, 1066}, 40, 0.06},
                       {Starfish, {232, 1056}, 20, 0.3},
                       {Shell, {466, 1060}, 17, 0.4},
                       {Shell, {268, 1100}, 10, -0.6}});
    drawBunch(canvas, kEye);
    drawMascot(canvas, kEye + Point(0, -8), 2, Mood::Joyful);

    drawPanel(canvas, {122, 772, 460, 216}, 20);
    drawLegend(canvas, 840, kSilvery, "Clears its row and a V");
    drawLegend(canvas, 920, kGolden, "Clears its row and an X");

    // Starts 40 above the screen, so only the lower 110 shows and the plank seems to hang from the
    // top edge.
    const Box sign(70, -40, kScreen.width - 140, 150);
    dropShadow(canvas, roundedRect(sign, 40), 8, 0.5);
    drawPlank(canvas, sign, 40, {0xB87438, 0x84481E, 0x40200C});
    // Inset by 8 with the corner radius cut from 40 to 32, the rope stays parallel to the plank's
    // edge.
    rope(canvas, roundedRect(sign.grown(-8), 32).flattened(), 8);
    drawStarfish(canvas, {sign.right() - 6, 96}, 26, 0.3);
    drawFlower(canvas, {sign.x + 6, 94}, 22);

    // Moves the origin to (352, 572) for the rest of the function, so anything in screen
    // coordinates belongs above.
    const auto centred = canvas.at(kScreen.centre() + Point(0, 4));
    drawPillButton(canvas, 360, 108, {0x4CC0F0, 0x1068C4, palette::kNavy}, "");
}

}  // namespace assets::bubbles
