/*
 * Paints sea, islands and lawns, then the props that stand on them. A prop names a kind of thing,
 * and the theme decides what it looks like: a tree is a palm in warm themes and a snowy fir on the
 * ice. Themes are told apart by address, so callers must pass the shared theme objects themselves;
 * a copy with equal colours would lose its special props.
 */
#include "assets/screens/Scenery.h"

#include "assets/props/Props.h"

namespace assets::screens {
namespace {

constexpr Color kPetals[] = {0xFF5A7C, 0xFFB030, 0xFF7CC8};
constexpr Color kShells[] = {0xFFA8B4, 0xC8A8F8, 0xFFC478, 0x8CDCE0};

/// A snowy fir from above.
void drawFir(Canvas& canvas, const Prop& prop, Random& random) {
    // Tiers go from wide to narrow so that the smaller ones lie on top. Each draws one angle for
    // both its stars, which keeps the snow, at 0.78 of the size, inside the green points.
    for (const double share : {0.8, 0.58, 0.36}) {
        const double angle = random.angle();
        const double radius = prop.radius * share;
        solid(canvas, star({}, radius, 9, 0.7).placed(prop.centre, angle), kIceFloe.foliage, {.shadow = 4});
        solid(canvas, star({}, radius * 0.78, 9, 0.72, 0.35).placed(prop.centre, angle), kIceFloe.sand,
              {.outline = 0, .bevel = 2});
    }
}

void drawCrystals(Canvas& canvas, const Prop& prop) {
    const Path shard("M-6 0 L-8 -24 L0 -36 L8 -24 L6 0 Z");
    // Puts the origin at the cluster's foot. With radius 24 the scale is 1, the foot lies 12 below
    // the centre and the upright tip 24 above it.
    const auto placed = canvas.at(prop.centre + Point(0, prop.radius / 2), 0, prop.radius / 24);
    // The upright shard comes last to stand in front. Leaning ones shrink with their angle, -0.75
    // giving a scale of about 0.74.
    for (const double lean : {-0.75, 0.7, 0.0}) {
        const auto leaning = canvas.at({}, lean, 1 - std::abs(lean) * 0.35);
        solid(canvas, shard, {0xF0FEFF, 0x6CD0F8, 0x2C64A8}, {.outline = 1.2, .bevel = 2, .shadow = 2});
        canvas.fill(Path("M0 0 V-36 L8 -24 L6 0 Z"), {0x2C8CDC, 0.3});
    }
    sparkle(canvas, {-3, -30}, 7);
}

void drawProp(Canvas& canvas, const Prop& prop, const Theme& theme, Random& random) {
    const auto [thing, centre, radius, angle] = prop;
    // Compares addresses, not colours.
    const bool frozen = &theme == &kIceFloe;
    switch (thing) {
        case Thing::Tree:
            return frozen ? drawFir(canvas, prop, random) : drawPalm(canvas, centre, radius, theme, random);
        case Thing::Bush:
            return frozen ? drawCrystals(canvas, prop) : drawBush(canvas, centre, radius, theme, random);
        case Thing::Flower:
            return frozen ? sparkle(canvas, centre, radius)
                          : drawFlower(canvas, centre, radius, random.pick(kPetals));
        case Thing::Rock:
            // Moss needs a radius above 14; a rock of exactly 14 stays bare.
            return drawRock(canvas, centre, radius, theme, random, {.mossy = !frozen && radius > 14});
        case Thing::Skerry: return drawRock(canvas, centre, radius, theme, random, {.inWater = true});
        case Thing::Shell: return drawShell(canvas, centre, radius, angle, random.pick(kShells));
        case Thing::Starfish:
            // The sign of the angle also picks the colour, so turning a starfish past 0 recolours
            // it.
            return drawStarfish(canvas, centre, radius, angle, angle < 0 ? 0xFF6C9C : 0xFF7A54);
        // Here and below, the divisor turns a radius into a scale: a crab of radius 32 is drawn at
        // scale 1.
        case Thing::Crab: return drawCrab(canvas, centre, radius / 32, angle);
        case Thing::Coral: return drawCoral(canvas, centre, radius / 32, angle, random.pick(kPetals), random);
        case Thing::Fish: return drawFish(canvas, centre, radius / 14, angle);
        case Thing::Boat: return drawBoat(canvas, centre, radius / 50, angle);
        case Thing::Trinket:
            if (frozen) return drawCrystals(canvas, prop);
            if (&theme == &kMoonlit) return drawLantern(canvas, centre, radius / 28);
            if (&theme == &kJungle) return drawFlower(canvas, centre, radius * 0.8);
            // Reached by every theme not named above, so a new theme gets crabs unless it has its
            // own line.
            return drawCrab(canvas, centre, radius / 30, angle);
    }
}

}  // namespace

void drawSeascape(Canvas& canvas, const Box& box, const Seascape& seascape, const Theme& theme) {
    const auto clipped = canvas.clip(rectangle(box));
    Random random(3);
    std::vector<Points> coasts;
    // Coasts are worked out once, because the sea needs all of them before any land is drawn and
    // both must follow the same shoreline.
    for (const Points& landmarks : seascape.islands) coasts.push_back(coastThrough(landmarks));
    drawSea(canvas, box, coasts, theme, random);
    // This optional drawing lies above the sea but below the land, which covers any overlap.
    if (seascape.onWater) seascape.onWater(canvas);
    for (const Points& coast : coasts) drawIsland(canvas, coast, theme, random);
    for (const Points& lawn : seascape.lawns) drawGrass(canvas, lawn, theme, random);
}

void drawProps(Canvas& canvas, const std::vector<Prop>& props, const Theme& theme) {
    // One generator serves the whole list in order, so inserting a prop can change the look of
    // those after it.
    Random random(21);
    for (const Prop& prop : props) drawProp(canvas, prop, theme, random);
}

}  // namespace assets::screens
