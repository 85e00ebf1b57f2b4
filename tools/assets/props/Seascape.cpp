/*
 * Paints a whole seascape from lists: first the water and land, then, in a separate call, the
 * things placed on them. drawSeascape() works from the bottom up, with sea, callback, islands and
 * lawns, while drawProps() goes through its list in order, so later props cover earlier ones. Each
 * starts its own generator from a fixed seed and hands it down by reference, so the look of one
 * item depends on the random numbers used before it.
 */
#include "assets/props/Seascape.h"

#include "assets/props/Flotsam.h"
#include "assets/props/IceLife.h"
#include "assets/props/JungleLife.h"
#include "assets/props/Props.h"

namespace assets {
namespace {

constexpr Color kShells[] = {0xFFA8B4, 0xC8A8F8, 0xFFC478, 0x8CDCE0};

// Moves the origin to the prop and turns the canvas first, which is why the cases pass {} as the
// centre and no angle of their own.
void drawProp(Canvas& canvas, const PlacedThing& prop, const Theme& theme, Random& random) {
    using enum Thing;
    const double radius = prop.radius;
    const auto placed = canvas.at(prop.centre, prop.angle);
    // For drawings without a size parameter: `ownRadius` is the radius they have unscaled, so
    // toadstools of radius 30 are drawn at 30 / 20 = 1.5. The function arrives as a pointer, so
    // default arguments don't apply and must be spelled out.
    const auto sized = [&](double ownRadius, auto draw, auto&&... arguments) {
        const auto scaled = canvas.at({}, 0, radius / ownRadius);
        draw(canvas, arguments...);
    };
    // There is no default: a new Thing without a case here draws nothing.
    switch (prop.thing) {
        case Palm: return drawPalm(canvas, {}, radius, theme, random);
        case Tree: return drawTree(canvas, radius, theme.foliage, 0xFF9440, random);
        case Fir: return drawFir(canvas, radius, theme, random);
        case Bush: return drawBush(canvas, {}, radius, theme, random);
        case Broadleaf: return drawBroadleaf(canvas, radius, theme.foliage, random);
        case Flower: return drawFlower(canvas, {}, radius, radius < 12 ? 0xFFB030 : 0xFF5A7C);
        case Toadstools: return sized(20, drawToadstools, palette::kRed);
        case Lilies: return drawLilyPads(canvas, radius, theme, 0xFF9CD0, random);
        case Rock: return drawRock(canvas, {}, radius, theme, random, {.mossy = radius > 14});
        case Skerry: return drawRock(canvas, {}, radius, theme, random, {.inWater = true});
        case Floe: return drawFloe(canvas, roundedPolygon(starPoints(radius, 3, 0.85), 0.2), theme, 5);
        case Crystals: return drawCrystals(canvas, radius, tonesOf(theme.shallows), random);
        case Shell: return drawShell(canvas, {}, radius, 0, random.pick(kShells));
        // The turn is already on the canvas; here the sign of the angle only picks the colour.
        case Starfish: return drawStarfish(canvas, {}, radius, 0, prop.angle < 0 ? 0xFF6C9C : 0xFF7A54);
        case Crab: return drawCrab(canvas, {}, radius / 32);
        case Fish: return drawFish(canvas, {}, radius / 14);
        case Ray: return sized(40, drawRay);
        case Jellyfish: return sized(20, drawJellyfish, Color(0xFF9CF0));
        case Frog: return sized(20, drawFrog, palette::kOrange);
        case Butterfly: return sized(20, drawButterfly, palette::kBlue);
        case Penguin: return sized(21, drawPenguin);
        case Seal: return sized(21, drawSeal);
        case Gull: return drawBird(canvas, {}, radius / 60, 1);
        case Boat: return drawBoat(canvas, {}, radius / 50);
        case Lifebuoy: return sized(22, drawLifebuoy);
        case Parasol: return sized(50, drawParasol, palette::kPink, palette::kBlue);
        case Chest: return sized(28, drawTreasureChest, random);
        case Campfire: return sized(25, drawCampfire);
        case Lantern: return drawLantern(canvas, {}, radius / 25);
        case Idol: return sized(35, drawIdol, theme, random);
        case Igloo: return sized(45, drawIgloo);
        case Snowman: return sized(21, drawSnowman);
    }
}

}  // namespace

void drawSeascape(Canvas& canvas, const Box& box, const Seascape& seascape, const Theme& theme) {
    const auto clipped = canvas.clip(rectangle(box));
    Random random(3);
    std::vector<Points> coasts;
    // All coasts are made before anything is painted, because the sea needs the whole set and the
    // islands then reuse the same lines. Lawns stay raw landmarks, since drawGrass() smooths them
    // itself.
    for (const Points& landmarks : seascape.islands) coasts.push_back(coastThrough(landmarks));
    drawSea(canvas, box, coasts, theme, random);
    if (seascape.onWater) seascape.onWater(canvas);
    for (const Points& coast : coasts) drawIsland(canvas, coast, theme, random);
    for (const Points& lawn : seascape.lawns) drawGrass(canvas, lawn, theme, random);
}

void drawProps(Canvas& canvas, const std::vector<PlacedThing>& props, const Theme& theme) {
    Random random(21);
    for (const PlacedThing& prop : props) drawProp(canvas, prop, theme, random);
}

}  // namespace assets
