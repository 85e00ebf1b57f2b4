/*
 * Paints the channels that the paths run in, and the pool. paintChannel() works from the bottom
 * up: groove() computes the banks and the shaded bed pixel by pixel from the distance to the
 * nearest path, paintFloor() strews grains and ridges on the bed, and paintEdging() sets the
 * season's stones, lights or pebbles along both verges. The last two draw from the caller's
 * Random, so their order is part of the result.
 */
#include "assets/boards/Channel.h"

#include "assets/props/Props.h"
#include "assets/tracks/Playfield.h"

namespace assets {
namespace {

/// A blurred band along the paths, as a stroke would give it, but read from their distance field.
struct Band {
    Color color;
    double radius;
    double blur;
    Point shift;
};

// Lays one colour over another that may itself be see-through. Half coverage of an opaque colour
// over an alpha of 0.5 gives an alpha of 0.75, and the upper colour weighs 0.5 / 0.75, or two
// thirds. If both are clear there is nothing to divide by, so the lower one is returned.
Color over(Color below, Color above, double coverage) {
    const double added = above.alpha * coverage;
    const double alpha = added + below.alpha * (1 - added);
    return alpha <= 0 ? below : Color(mix(below, above, added / alpha), alpha);
}

Picture groove(const Site& site, const Theme& theme) {
    // The widest bank band blurs 6 past the lip and is shifted by about 4.5, so it ends some 10.5
    // beyond the lip, and a margin of 12 does not cut it off.
    constexpr double kOuterRadius = kLipRadius + 12;
    const Band bank[] = {{{theme.sand.dark, 0.42}, kLipRadius, 6, {2, 4}},
                         {theme.lip, kLipRadius - 0.5, 2.6, {-1, -1.5}},
                         {mix(theme.sand.light, theme.sand.base, 0.6), kLipRadius - 3, 2.6, {1, 1.5}},
                         {theme.lip, kChannelRadius + 1, 1.2, {1, 2}}};
    const Band sheen{{theme.sand.base, 0.5}, 11, 12, {2, 4}};
    const Band shades[] = {{{theme.channelShade, 0.62}, kChannelRadius, 6.5, {3, 6.5}},
                           {{theme.channelShade, 0.35}, kChannelRadius, 4, {}},
                           {{theme.channelShade, 0.45}, kChannelRadius - 1.2, 0.8, {}}};
    return Picture::generate(
        static_cast<int>(kBoard.width), static_cast<int>(kBoard.height), [&](int x, int y) {
            // Measured from the middle of the pixel.
            const Point place(x + 0.5, y + 0.5);
            const double distance = site.pathDistance.at(place);
            const auto within = [&](const Band& band) {
                // The higher edge comes first, so coverage falls from full at blur inside the
                // radius to none at blur outside it. Looking up the distance at place minus shift
                // moves the whole band by shift.
                return smoothStep(band.blur, -band.blur,
                                  site.pathDistance.at(place - band.shift) - band.radius);
            };
            Color color;
            // Bank and floor overlap by one on each side of the channel's edge. The floor fades in
            // over 0.7 each way, so the bank has to be there beneath it.
            if (distance > kChannelRadius - 1 && distance < kOuterRadius) {
                for (const Band& band : bank) color = over(color, band.color, within(band));
            }
            if (distance < kChannelRadius + 1) {
                Color floor = over(theme.channel, sheen.color, within(sheen));
                // Shades count outside their band, so they darken the rim and leave the middle
                // clear. The shift of the first one makes the shade deeper on the side that its
                // band moves away from.
                for (const Band& shade : shades) floor = over(floor, shade.color, 1 - within(shade));
                color = over(color, floor, smoothStep(0.7, -0.7, distance - kChannelRadius));
            }
            return color;
        });
}

void paintFloor(Canvas& canvas, const Points& path, const Theme& theme, Random& random) {
    constexpr std::size_t kRidgeSpacing = 12;
    for (std::size_t index = 0; index < path.size(); ++index) {
        // A grain's centre stays 2 inside the channel and its radius is at most 1.3, so it does
        // not spill onto the bank. There is one grain for each path point.
        const Point grain = path[index] + polar(random.between(0, kChannelRadius - 2), random.angle());
        const Color color = random.chance(0.6) ? Color(theme.channelShade, 0.25) : Color(kWhite, 0.35);
        canvas.fill(circle(grain, random.between(0.5, 1.3)), color);
        if (index % kRidgeSpacing == 0) {
            // A quarter turn from the heading, so the ridge lies across the path, 16 to 30 long.
            const Point side = polar(random.between(8, 15), headingAt(path, index) + kPi / 2);
            const Path ridge = line(path[index] - side, path[index] + side);
            canvas.stroke(ridge.moved({1, 1.5}), {theme.lip, 0.2}, 2.2);
            canvas.stroke(ridge, {theme.channelShade, 0.12}, 2.2);
        }
    }
}

/// Both verges of every path, as points `spacing` apart.
std::vector<Points> verges(const Site& site, double distance, double spacing) {
    std::vector<Points> lines;
    for (const Points& path : site.paths) {
        const Points spine = resampled(path, 6);
        // Spaced out again after the offset, which spreads the points on the outside of a bend and
        // crowds them on the inside.
        for (const int side : {-1, 1}) lines.push_back(resampled(offset(spine, side * distance), spacing));
    }
    return lines;
}

void paintKerbStone(Canvas& canvas, Point centre, double heading, const Theme& theme, Random& random) {
    const Tones& stone = theme.stone;
    const Path block = roundedRect(Box::around({}, 17, random.between(8, 11)), 3.5)
                           .placed(centre, heading + random.spread(0.08));
    const Color face = mix(lighter(stone.light, 0.3), random.chance(0.2) ? theme.foliage.light : stone.base,
                           random.between(0, 0.45));
    // The shadow goes down first. The gradient is set by the board's vertical, not by the stone's
    // heading, so the stones are lit from above whichever way they are turned.
    canvas.fill(block.moved({1, 2.4}), {stone.dark, 0.55});
    outlined(canvas, block, vertical(centre.y - 7, centre.y + 7, {lighter(face, 0.35), face}),
             {stone.dark, 0.8}, 0.9);
}

void paintEdging(Canvas& canvas, const Site& site, const Materials& materials, Random& random) {
    const Theme& theme = materials.season.theme;
    const Season::Edging edging = materials.season.edging;
    const bool isKerb = edging == Season::Edging::Kerb;
    const double distance = isKerb ? kLipRadius - 2 : kLipRadius + 1;
    // Kerb stones are 17 long, so a spacing of 19 leaves a gap of about 2 between them.
    for (const Points& verge : verges(site, distance, isKerb ? 19 : 9)) {
        for (std::size_t index = 0; index < verge.size(); ++index) {
            const Point place = verge[index];
            // A verge point lies the full distance from its own path, give or take what the
            // resampling shifts it; the 2 allows for that.
            if (site.pathDistance.at(place) < distance - 2) continue;  // Another lane crosses here.
            // Other points stand 9 apart, so lights come every 72, and pebbles in groups of up to
            // three every 216. Skipped points still count in the index, so a crossing does not
            // shift the pattern.
            if (isKerb) {
                paintKerbStone(canvas, place, headingAt(verge, index), theme, random);
            } else if (edging == Season::Edging::Lights && index % 8 == 0) {
                glow(canvas, place, 13, {theme.lagoon, 0.7});
                outlined(canvas, circle(place, 2.2), kWhite, theme.lagoon, 0.8);
            } else if (edging == Season::Edging::Pebbles && index % 24 < 3 && random.chance(0.55)) {
                stamp(canvas, random.pick(materials.pebbles), place + polar(2, random.angle()));
            }
        }
    }
}

}  // namespace

void paintChannel(Canvas& canvas, const Site& site, const Materials& materials, Random& random) {
    canvas.draw(groove(site, materials.season.theme), kBoard);
    for (const Points& path : site.paths) paintFloor(canvas, path, materials.season.theme, random);
    paintEdging(canvas, site, materials, random);
}

void paintPool(Canvas& canvas, Point centre, const Materials& materials) {
    constexpr double kWaterRadius = 66;
    constexpr double kRimRadius = 80;
    const Theme& theme = materials.season.theme;
    const auto placed = canvas.at(centre);
    // Reaches 1 under the stone ring, which begins at the water's radius and is drawn last, so no
    // gap shows between them.
    const Path water = circle({}, kWaterRadius + 1);
    dropShadow(canvas, circle({}, kRimRadius), 4);
    canvas.fill(water, vertical(-kWaterRadius, kWaterRadius, {theme.shallows, theme.sea}));
    for (const double radius : {46, 54, 61}) {
        // The first dash grows with the radius, so it covers the same part of each ring: 27.6 on
        // the ring of 46.
        canvas.stroke(circle({}, radius), {theme.foam, 0.45}, 1.6, {radius * 0.6, 12, 6, 14});
    }
    canvas.innerShadow(water, {theme.deep, 0.7}, {4, {2, 5}});
    // A generator of its own gives the same stones each time and leaves the caller's draws
    // untouched.
    Random random(1);
    drawStoneRing(canvas, kWaterRadius, kRimRadius, 16, theme.stone, random);
}

}  // namespace assets
