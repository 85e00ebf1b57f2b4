/*
 * Paints three full-screen scenes in layers: a seascape, then the props on it, with glows and a
 * darkened edge laid over what is already there. The menu and lagoon scenes move the origin to the
 * screen's top left corner and use a page that starts at zero. The deep scene keeps the origin in
 * the middle and uses the screen's own box, so coordinates can't be carried from one kind to the
 * other.
 */
#include "assets/screens/Backdrops.h"

#include "assets/props/Props.h"
#include "assets/props/Seascape.h"
#include "assets/screens/Screen.h"

namespace assets::screens {
namespace {

using enum Thing;

/// These scenes are laid out from the screen's top left corner.
constexpr Point kCorner(kScreen.x, kScreen.y);
// The same size as `kScreen` but starting at zero. With the origin moved to `kCorner` it covers
// exactly the screen; without that shift it would be off by the corner's offset.
constexpr Box kPage(0, 0, kScreen.width, kScreen.height);

}  // namespace

void drawMenuBackdrop(Canvas& canvas) {
    // Has to stay alive to the end of the function, since the sea, the props and the glow all
    // count from the corner.
    const auto placed = canvas.at(kCorner);
    const Points island = {{50, 630},   {150, 556}, {320, 528},  {490, 536},  {606, 580},
                           {640, 780},  {618, 920}, {628, 1040}, {520, 1150}, {300, 1116},
                           {110, 1140}, {14, 1020}, {32, 890},   {18, 760}};
    // Starts at negative coordinates so that the land runs off the corner and shows a coast on its
    // inner side alone.
    const Points northWest = {{-70, -40}, {70, -60}, {150, 0}, {112, 74}, {40, 122}, {-60, 120}};
    const Points east = {{604, 130}, {650, 100}, {740, 140}, {720, 260}, {640, 262}, {600, 200}};
    // Kept inside the island's outline, which leaves a strip of beach all round. Move the two
    // together.
    const Points lawn = {{110, 690}, {200, 630},  {330, 620}, {450, 650}, {496, 740}, {490, 880},
                         {440, 985}, {320, 1000}, {180, 975}, {96, 900},  {84, 790}};
    drawSeascape(canvas, kPage,
                 {.islands = {island, northWest, east},
                  .lawns = {lawn, {{-30, -30}, {80, -30}, {98, 15}, {50, 66}, {-30, 80}}},
                  .onWater = [](Canvas& water) {
                      // Goes through `onWater` as part of the seascape. Drawn after the call, it
                      // would cover any land it reached.
                      drawMaelstrom(water, {320, 310}, 285);
                  }});
    // An entry gives the kind, the place, the size and, where needed, a turn in radians. The fish
    // left of the whirlpool have about 1.7 and those right of it about -1.4, nearly half a turn
    // apart, so the two groups head opposite ways round it. Some flowers sit on bushes, such as
    // (502, 872) on the bush at (482, 890), and have to move with them.
    drawProps(canvas, {{Rock, {96, 62}, 15},
                       {Palm, {28, 24}, 100},
                       {Rock, {618, 232}, 15},
                       {Palm, {644, 168}, 76},
                       {Boat, {505, 56}, 45, 0.25},
                       {Skerry, {30, 530}, 22},
                       {Skerry, {60, 556}, 10},
                       {Skerry, {622, 490}, 15},
                       {Fish, {40, 280}, 14, 1.7},
                       {Fish, {22, 315}, 11, 1.6},
                       {Fish, {52, 325}, 10, 1.8},
                       {Fish, {600, 350}, 11, -1.4},
                       {Fish, {616, 325}, 10, -1.5},
                       {Bush, {166, 976}, 26},
                       {Bush, {486, 722}, 32},
                       {Bush, {482, 890}, 34},
                       {Flower, {134, 796}, 13},
                       {Flower, {110, 784}, 9},
                       {Flower, {502, 872}, 11},
                       {Flower, {508, 742}, 10},
                       {Palm, {72, 672}, 100},
                       {Palm, {70, 874}, 78},
                       {Crab, {330, 1052}, 42, 0.08},
                       {Starfish, {212, 1040}, 21, 0.3},
                       {Shell, {440, 1040}, 17, 0.4},
                       {Shell, {250, 1078}, 11, -0.5},
                       {Rock, {570, 690}, 19},
                       {Rock, {590, 714}, 10},
                       {Starfish, {566, 906}, 17, -0.4},
                       {Shell, {408, 1076}, 9, 1},
                       {Rock, {166, 1080}, 12},
                       {Rock, {182, 1090}, 6},
                       {Gull, {214, 56}, 48, 1.25},
                       {Lifebuoy, {556, 126}, 17, 0.4}});
    // Laid on last, so it also tints props within its reach. Its centre is 20 above the
    // whirlpool's.
    glow(canvas, {320, 290}, 240, {0x58F0FF, 0.5});
}

void drawLagoonBackdrop(Canvas& canvas) {
    const auto placed = canvas.at(kCorner);
    // One wide shore across the bottom. It runs past the left edge, to x -120, so its end doesn't
    // show.
    const Points shore = {{-60, 860},  {80, 842},   {320, 820}, {560, 842},  {700, 860},
                          {760, 1100}, {600, 1260}, {40, 1260}, {-120, 1100}};
    // The two lawns mirror each other about x 320: the x values of matching points add up to 640,
    // as 130 and 510 do. Change both to keep the balance.
    drawSeascape(canvas, kPage,
                 {.islands = {shore,
                              {{-80, -40}, {40, -60}, {70, 0}, {30, 56}, {-70, 70}},
                              {{720, -40}, {610, -60}, {584, 0}, {620, 50}, {710, 70}}},
                  .lawns = {{{-40, 1110}, {30, 1112}, {130, 1120}, {170, 1170}, {-40, 1180}},
                            {{680, 1110}, {610, 1112}, {510, 1120}, {470, 1170}, {680, 1180}}}});
    drawProps(canvas, {{Palm, {-4, -2}, 76},
                       {Palm, {648, -4}, 70},
                       {Palm, {-14, 1000}, 84},
                       {Palm, {658, 990}, 80},
                       {Bush, {18, 1112}, 36},
                       {Bush, {624, 1116}, 34},
                       {Flower, {150, 1124}, 10},
                       {Flower, {492, 1122}, 11},
                       {Boat, {208, 44}, 34, -0.2},
                       {Fish, {426, 56}, 12, 0.2},
                       {Fish, {452, 40}, 9, 0.1},
                       {Parasol, {168, 1016}, 38, 0.2},
                       {Chest, {486, 1014}, 27, 0.12},
                       {Crab, {456, 1072}, 20, -0.15},
                       {Shell, {516, 1064}, 10, 0.6},
                       {Starfish, {204, 1094}, 13, 0.4}});
    // Takes `kPage`, not `kScreen`, because the origin is still at the corner.
    vignette(canvas, kPage, {0x7C3050, 0.16});
}

// The whirlpool and its glow follow `eye`, while the props keep fixed places near the top and
// bottom. An `eye` moved far from the middle would bring the whirlpool under them.
void drawDeepBackdrop(Canvas& canvas, Point eye) {
    // No islands or lawns are given, so the sea is open throughout. `eye` is copied into the
    // drawing.
    drawSeascape(canvas, kScreen, {.onWater = [eye](Canvas& water) { drawMaelstrom(water, eye, 400); }});
    // Comes before the props here, unlike in the menu scene, so they keep their own colours.
    glow(canvas, eye, 280, {0x58F0FF, 0.5});
    drawProps(canvas, {{Fish, {-230, 420}, 16, -0.5},
                       {Fish, {-268, 452}, 12, -0.6},
                       {Fish, {-222, 466}, 11, -0.4},
                       {Fish, {236, -480}, 14, 2.9},
                       {Fish, {270, -506}, 11, 3},
                       {Ray, {60, 400}, 56, 0.9},
                       {Ray, {-20, 480}, 34, 1},
                       {Lifebuoy, {250, 290}, 24},
                       {Skerry, {270, 490}, 28},
                       {Skerry, {228, 522}, 13},
                       {Boat, {-214, -494}, 48, -0.3}});
    vignette(canvas, kScreen, {0x062C78, 0.45});
}

}  // namespace assets::screens
