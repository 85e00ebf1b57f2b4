/*
 * Describes the four seasons as data: colours, shore, edging and a table of scenery. The small
 * functions above the tables adapt the drawing routines to the one signature that Prop::draw
 * accepts, fixing sizes and leaving colour, angle or shape to the generator passed in. Each draws
 * round the origin, so whoever calls it must have moved the canvas to the prop's place. The season
 * functions at the end tie them together, naming a habitat, a count and a radius for every kind of
 * prop.
 */
#include "assets/props/Season.h"

#include "assets/props/Flotsam.h"
#include "assets/props/IceLife.h"
#include "assets/props/JungleLife.h"
#include "assets/props/Props.h"

namespace assets {
namespace {

constexpr std::array<Color, 4> kBlossoms{0xFF5A7C, 0xFFB030, 0xFF7CC8, 0xFFF0F4};
constexpr std::array<Color, 4> kShellColors{0xFFA8B4, 0xFFC478, 0xC8A8F8, 0x8CDCE0};
constexpr std::array<Color, 3> kGlows{0x6CF0FF, 0xFF8CE8, 0xB8A0FF};

// The size is a template parameter because Prop::draw is a plain function pointer, which can carry
// no data. palm<100> and palm<64> are two separate functions with the same signature, so both fit
// in a table.
template <int Radius>
void palm(Canvas& canvas, const Theme& theme, Random& random) {
    drawPalm(canvas, {}, Radius, theme, random);
}

template <int Radius>
void tree(Canvas& canvas, const Theme& theme, Random& random) {
    // Six trees in ten, on average, get a blossom colour; the others are given a default Color.
    drawTree(canvas, Radius, theme.foliage, random.chance(0.6) ? random.pick(kBlossoms) : Color(), random);
}

template <int Radius>
void fir(Canvas& canvas, const Theme& theme, Random& random) {
    drawFir(canvas, Radius, theme, random);
}

template <int Radius>
void bush(Canvas& canvas, const Theme& theme, Random& random) {
    drawBush(canvas, {}, Radius, theme, random);
    if (random.chance(0.5))
        drawFlower(canvas, polar(Radius * 0.5, random.angle()), 9, random.pick(kBlossoms));
}

template <int Radius>
void broadleaf(Canvas& canvas, const Theme& theme, Random& random) {
    drawBroadleaf(canvas, Radius, theme.foliage, random);
}

// `side` mirrors the pair: with 1 the large rock lies at (-4, -3) and the small one at (15, 11),
// with -1 they swap sides. Moss goes on the large rock only, but foam goes round both, as they
// stand in the same water.
template <bool Mossy, bool InWater>
void rocks(Canvas& canvas, const Theme& theme, Random& random) {
    const double side = random.chance(0.5) ? 1 : -1;
    drawRock(canvas, {-4 * side, -3}, random.between(14, 19), theme, random, {Mossy, InWater});
    drawRock(canvas, {15 * side, 11}, random.between(6, 9), theme, random, {false, InWater});
}

void flower(Canvas& canvas, const Theme&, Random& random) {
    const auto turned = canvas.at({}, random.angle());
    drawFlower(canvas, {}, random.between(7, 11), random.pick(kBlossoms));
}

void shell(Canvas& canvas, const Theme&, Random& random) {
    // Drawn in a statement of its own: C++ leaves the order of evaluating arguments open, and this
    // way the angle is taken from the generator before the colour.
    const double angle = random.spread(1.5);
    drawShell(canvas, {}, 10, angle, random.pick(kShellColors));
}

void starfish(Canvas& canvas, const Theme&, Random& random) {
    const double angle = random.angle();
    drawStarfish(canvas, {}, 11, angle, random.chance(0.5) ? 0xFF7A54 : 0xFF6C9C);
}

void coral(Canvas& canvas, const Theme&, Random& random) {
    // The root sits below the origin to centre the coral: at 0.85 it is about 27 px tall, so it
    // reaches from 13 below to about 14 above.
    drawCoral(canvas, {0, 13}, 0.85, 0, random.chance(0.5) ? 0xFF7C9C : 0xFFA060, random);
}

void shoal(Canvas& canvas, const Theme&, Random& random) {
    // One colour for the whole shoal. The first is listed twice, to come up two times in three.
    const Color color = random.pick(std::array<Color, 3>{0xFF9440, 0xFF9440, 0xFF6C8C});
    // Turning the canvas rather than each fish keeps the three in formation and heading roughly
    // the same way.
    const auto turned = canvas.at({}, random.angle());
    drawFish(canvas, {-13, 0}, 0.95, 0.1, color);
    drawFish(canvas, {13, 12}, 0.75, 0, color);
    drawFish(canvas, {15, -12}, 0.65, 0.2, color);
}

void boat(Canvas& canvas, const Theme&, Random& random) {
    // The second term adds nothing or half a turn, so a boat heads roughly right or roughly left,
    // never straight up or down.
    drawBoat(canvas, {}, 0.85, random.spread(0.7) + kPi * random.below(2));
}

void ray(Canvas& canvas, const Theme&, Random& random) {
    const auto turned = canvas.at({}, random.angle());
    drawRay(canvas);
}

void lifebuoy(Canvas& canvas, const Theme&, Random&) {
    drawLifebuoy(canvas);
}

void parasol(Canvas& canvas, const Theme&, Random& random) {
    const Tones stripes = random.pick(std::array{palette::kRed, palette::kPink, palette::kOrange});
    drawParasol(canvas, stripes, random.pick(std::array{palette::kBlue, palette::kViolet}));
}

void chest(Canvas& canvas, const Theme&, Random& random) {
    const auto turned = canvas.at({}, random.spread(0.3), 0.85);
    drawTreasureChest(canvas, random);
}

void lilyPads(Canvas& canvas, const Theme& theme, Random& random) {
    drawLilyPads(canvas, 26, theme, random.chance(0.6) ? 0xFF7CB4 : Color(), random);
}

void toadstools(Canvas& canvas, const Theme&, Random& random) {
    const auto scaled = canvas.at({}, 0, 0.7);
    drawToadstools(canvas, random.chance(0.6) ? palette::kRed : palette::kOrange);
}

void glowingToadstools(Canvas& canvas, const Theme&, Random& random) {
    const Color light = random.pick(kGlows);
    // The glow comes before the scaling, so its radius stays 50 px, the same as the light radius
    // in the moonlit table; change both together. It also has to lie beneath the toadstools, which
    // take their tones from the same colour.
    glow(canvas, {}, 50, {light, 0.6});
    const auto scaled = canvas.at({}, 0, 0.75);
    drawToadstools(canvas, tonesOf(light));
}

void glowingCrystals(Canvas& canvas, const Theme&, Random& random) {
    const Color light = random.pick(kGlows);
    // This radius, too, is repeated as the light radius in the moonlit table.
    glow(canvas, {}, 70, {light, 0.6});
    drawCrystals(canvas, 24, tonesOf(light), random);
}

void jellyfish(Canvas& canvas, const Theme&, Random& random) {
    const auto turned = canvas.at({}, random.spread(0.6));
    drawJellyfish(canvas, random.pick(kGlows));
}

void lantern(Canvas& canvas, const Theme&, Random&) {
    drawLantern(canvas, {}, 0.85);
}

void campfire(Canvas& canvas, const Theme&, Random&) {
    drawCampfire(canvas);
}

void firefly(Canvas& canvas, const Theme&, Random& random) {
    drawFirefly(canvas, {}, random.between(8, 14));
}

void iceCrystals(Canvas& canvas, const Theme&, Random& random) {
    drawCrystals(canvas, random.between(16, 22), {0xD8FAFF, 0x58BCF0, 0x2C64AC}, random);
}

template <int Radius>
void floe(Canvas& canvas, const Theme& theme, Random& random) {
    // With an inner ratio of 1 the three-pointed star becomes a regular hexagon. Its corners are
    // 60 degrees, or 1.05 radians, apart, so turning each by up to 0.25 either way leaves
    // neighbours at least 0.55 apart and their order intact.
    Points corners = starPoints(Radius, 3, 1);
    for (Point& corner : corners) corner = (corner * random.between(0.7, 1.05)).turned(random.spread(0.25));
    // Dividing by 7.0 keeps the fraction: a radius of 11 gives 3.57, where whole numbers would
    // give 3.
    drawFloe(canvas, roundedPolygon(corners, 0.15).scaled(1, 0.85), theme, 2 + Radius / 7.0);
}

void crewedFloe(Canvas& canvas, const Theme& theme, Random& random) {
    // The ice goes first so that the animal stands on it. The radius matches the room of 36 that
    // the table asks for.
    floe<36>(canvas, theme, random);
    const bool isPenguin = random.chance(0.5);
    // The penguin is set higher than the seal, so the offset depends on which was chosen.
    const auto placed = canvas.at({0, isPenguin ? -12.0 : -3.0}, 0, 0.95);
    isPenguin ? drawPenguin(canvas) : drawSeal(canvas);
}

void igloo(Canvas& canvas, const Theme&, Random&) {
    drawIgloo(canvas);
}

void frost(Canvas& canvas, const Theme& theme, Random& random) {
    const Path arm("M0 0 L0 -9 M-2.6 -7.5 L0 -5 L2.6 -7.5");
    const auto placed = canvas.at({}, random.angle(), random.between(0.6, 1));
    // Six copies of one arm, 60 degrees apart, make the flake.
    for (int index = 0; index < 6; ++index) canvas.stroke(arm.turned(index * kTurn / 6), theme.wetSand, 1.4);
}

// Each row gives habitat, count, room and drawing, with an optional light radius. The room can be
// less than the drawn size, as with palm<100> and its 80, which lets crowns overlap their
// neighbours a little. Fields left out keep the defaults of Season: a sand shore, pebble edging
// and no lushness.
Season beach() {
    using enum Habitat;
    return {.theme = kBeach,
            .lawn = {0x9CDC48, 0x4CB038, 0x246C30},
            .vignette = {0x7A3C20, 0.16},
            .scenery = {{Rim, 3, 80, palm<100>},
                        {Land, 3, 52, palm<64>},
                        {Sea, 1, 42, boat},
                        {Land, 1, 46, parasol},
                        {Lawn, 7, 24, bush<30>},
                        {Land, 3, 22, rocks<true, false>},
                        {Shallows, 3, 22, rocks<false, true>},
                        {Sea, 3, 27, shoal},
                        {Sea, 1, 22, lifebuoy},
                        {Sea, 1, 36, ray},
                        {Shallows, 3, 16, coral},
                        {Lawn, 5, 14, bush<18>},
                        {Lawn, 9, 9, flower},
                        {Bare, 4, 12, shell},
                        {Bare, 3, 12, starfish}}};
}

Season jungle() {
    using enum Habitat;
    // A copy, so that the new channel colour stays within this season and the shared kJungle is
    // untouched.
    Theme theme = kJungle;
    theme.channel = 0xB08850;
    return {.theme = theme,
            .edging = Season::Edging::Kerb,
            .lush = true,
            .lawn = {0xB0E060, 0x70BC48, 0x2C7034},
            .vignette = {0x083C30, 0.3},
            .scenery = {{Rim, 3, 76, tree<88>},
                        {Rim, 2, 70, palm<88>},
                        {Land, 1, 34, drawIdol},
                        {Land, 3, 46, tree<52>},
                        {Lawn, 6, 32, broadleaf<40>},
                        {Lawn, 3, 22, rocks<true, false>},
                        {Shallows, 2, 22, rocks<true, true>},
                        {Sea, 2, 27, shoal},
                        {Sea, 8, 24, lilyPads},
                        {Lawn, 7, 20, broadleaf<26>},
                        {Lawn, 10, 14, bush<19>},
                        {Lawn, 4, 14, toadstools},
                        {Lawn, 14, 9, flower}}};
}

// The only season whose rows fill in the light radius. It is much larger than the room: a campfire
// needs 26 but lights 110, so other props may stand within its glow. Rows without it get 0,
// meaning no light.
Season moonlitShore() {
    using enum Habitat;
    return {.theme = kMoonlit,
            .edging = Season::Edging::Lights,
            .lawn = {0x3CB0B8, 0x207098, 0x10345C},
            .vignette = {0x0C0C44, 0.5},
            .scenery = {{Rim, 3, 80, palm<100>},
                        {Land, 1, 26, campfire, 110},
                        {Land, 2, 52, palm<64>},
                        {Land, 4, 18, lantern, 105},
                        {Land, 1, 26, chest},
                        {Land, 3, 22, glowingCrystals, 70},
                        {Lawn, 6, 28, broadleaf<35>},
                        {Shallows, 3, 22, rocks<false, true>},
                        {Sea, 6, 22, jellyfish, 50},
                        {Land, 5, 15, glowingToadstools, 50},
                        {Lawn, 6, 14, bush<18>},
                        {Bare, 3, 12, shell},
                        {Land, 22, 5, firefly, 16}}};
}

Season iceFloe() {
    using enum Habitat;
    Theme theme = kIceFloe;
    // Replaces the dry sand tones only; wetSand, with which frost() draws its flakes, stays as
    // kIceFloe has it.
    theme.sand = {0xEEF8FF, 0xC4E0F6, 0x5C88C0};
    return {.theme = theme,
            .shore = Season::Shore::Ice,
            .lawn = kSnow,
            .vignette = {0x24508C, 0.24},
            .scenery = {{Land, 1, 46, igloo},
                        {Rim, 4, 54, fir<66>},
                        {Land, 6, 36, fir<44>},
                        {Sea, 2, 36, crewedFloe},
                        {Lawn, 5, 22, fir<28>},
                        {Land, 3, 22, rocks<false, false>},
                        {Land, 6, 18, iceCrystals},
                        {Sea, 6, 24, floe<23>},
                        {Sea, 14, 12, floe<11>},
                        {Land, 14, 9, frost}}};
}

}  // namespace

// Builds every table afresh on each call, and the braced list copies each Season into the vector,
// so keep the result rather than calling this repeatedly.
std::vector<Season> seasons() {
    return {beach(), jungle(), moonlitShore(), iceFloe()};
}

}  // namespace assets
