/*
 * Grows palms, bushes and flowers out of one leaf shape each, repeated round a centre. Palm and
 * bush lay a wide lower tier first and a smaller, lighter one over it, with random shifts in angle
 * and size. The frond is the one shape that is computed: two notched edges along a curved spine
 * are joined into an outline, a lit half and a rib, which all palms share.
 */
#include "assets/props/Plants.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

/// A frond is drawn this long, along +x, and scaled.
constexpr double kFrondLength = 100;

Point frondSpine(double share) {
    return {kFrondLength * share, 23 * share * share};
}

/// One side of a frond from its root outward, with a notch at each cut.
Points frondEdge(double side, std::initializer_list<double> cuts) {
    // The width is 0 at both ends and greatest at a share of about 0.55. The share has to stay
    // between 0 and 1, since beyond that the sine turns negative and its fractional power is not a
    // number.
    const auto halfWidth = [side](double share) {
        return Point(0, side * 21 * std::pow(std::sin(kPi * std::pow(share, 1.15)), 0.7));
    };
    Points edge;
    double from = 0.04;
    const auto runTo = [&](double to) {
        for (int step = 0; step <= 4; ++step) {
            const double share = std::lerp(from, to, step / 4.0);
            edge.push_back(frondSpine(share) + halfWidth(share));
        }
    };
    for (const double cut : cuts) {
        runTo(cut);
        // The notch cuts back toward the root. For a cut at 0.42 the edge dives to 0.36 at 0.3 of
        // the width and resumes at 0.475, so cuts have to be in rising order with room between
        // them.
        edge.push_back(frondSpine(cut - 0.06) + halfWidth(cut) * 0.3);
        from = cut + 0.055;
    }
    runTo(0.97);
    return edge;
}

struct FrondShapes {
    Path whole;
    Path litHalf;
    Path rib;
};

FrondShapes frondShapes() {
    // The two sides are cut at different places, so that notches do not face each other across the
    // rib.
    const Points upper = frondEdge(-1, {0.42, 0.6, 0.77});
    const Points lower = frondEdge(1, {0.52, 0.72});
    const Points spine = sample(14, frondSpine);
    Points whole = upper;
    whole.push_back(frondSpine(1.03));
    // The lower edge also runs from the root outward, so it is added backwards to make one loop:
    // out along the upper edge, round the tip, and home to the origin.
    whole.insert(whole.end(), lower.rbegin(), lower.rend());
    whole.push_back({});
    Points half = upper;
    half.insert(half.end(), spine.rbegin(), spine.rend());
    return {roundedPolygon(whole, 0.2), polygon(half), polyline(spine)};
}

struct Frond {
    double angle;
    double scale;
    int tier;  ///< 0 below, 1 on top.
};

void drawFrond(Canvas& canvas, const FrondShapes& shapes, const Frond& frond, const Tones& foliage) {
    const auto [light, base, dark] = foliage;
    const auto placed = canvas.at({}, frond.angle, frond.scale);
    canvas.softFill(shapes.whole, {darker(dark, 0.3), 0.35}, {2.5, {1, 4}});
    const Paint leaf =
        linear({}, {kFrondLength, 0},
               {mix(dark, base, 0.35 + frond.tier * 0.55), mix(base, light, 0.15 + frond.tier * 0.55),
                mix(base, light, 0.6 + frond.tier * 0.4)});
    outlined(canvas, shapes.whole, leaf, dark, 1.2 / frond.scale);
    // `litHalf` is the side toward -y, which faces up while the frond points right. On a frond
    // pointing left it faces down, so it is darkened there instead.
    canvas.fill(shapes.litHalf, {std::cos(frond.angle) > -0.3 ? lighter(light, 0.4) : dark, 0.24});
    canvas.stroke(shapes.rib, {lighter(light, 0.45), 0.85}, 1.6);
}

}  // namespace

void drawPalm(Canvas& canvas, Point centre, double radius, const Theme& theme, Random& random) {
    // Computed on the first call and kept, since the shapes do not depend on the radius, the theme
    // or `random`.
    static const FrondShapes shapes = frondShapes();
    const double firstAngle = random.angle();
    std::vector<Frond> fronds;
    Path shadow;
    for (const int tier : {0, 1}) {
        const int count = 7 - 2 * tier;
        for (int index = 0; index < count; ++index) {
            const double angle = firstAngle + index * kTurn / count + tier * 0.45 + random.spread(0.1);
            fronds.push_back(
                {angle, radius / kFrondLength * (1 - 0.3 * tier) * random.between(0.9, 1.08), tier});
            // The shadows are gathered into one path and filled once, as separate fills would
            // darken wherever fronds overlap. That is why the fronds are first collected and drawn
            // later.
            shadow += shapes.whole.placed({}, angle, fronds.back().scale);
        }
    }

    const auto placed = canvas.at(centre);
    canvas.softFill(shadow, {0x0C2848, 0.38}, {2.5, Point(0.11, 0.17) * radius});
    for (const Frond& frond : fronds) drawFrond(canvas, shapes, frond, theme.foliage);
    // A step of 2.1 is about a third of a turn. Each nut's radius equals its distance from the
    // centre, so the three meet there and hide the roots of the fronds.
    for (int nut = 0; nut < 3; ++nut) {
        solid(canvas, circle(polar(radius * 0.085, firstAngle + nut * 2.1), radius * 0.085),
              {0xB87C44, 0x6E401E, 0x40200C}, {1.2, 2, 2, 0.35});
    }
}

void drawBush(Canvas& canvas, Point centre, double radius, const Theme& theme, Random& random) {
    const Path leaf("M0 0 C8 -10 22 -10 31 0 C22 10 8 10 0 0 Z");
    const auto [light, base, dark] = theme.foliage;
    const double firstAngle = random.angle();
    for (const int tier : {0, 1}) {
        // Eight leaves below and five above, the upper ones 0.62 as long.
        const int count = 8 - 3 * tier;
        const Tones tones{mix(base, light, 0.5 + tier * 0.5), mix(base, light, tier * 0.5), dark};
        for (int index = 0; index < count; ++index) {
            const double angle = firstAngle + index * kTurn / count + tier * 0.4 + random.spread(0.12);
            const auto placed =
                canvas.at(centre, angle, radius / 30 * (1 - 0.38 * tier) * random.between(0.85, 1.1));
            solid(canvas, leaf, tones, {.outline = 0.8, .bevel = 0, .shadow = 2.5});
            canvas.stroke(line({3, 0}, {25, 0}), {kWhite, 0.35}, 1);
        }
    }
}

void drawFlower(Canvas& canvas, Point centre, double radius, Color petals) {
    const Path petal("M0 0 C5 -9 14 -7 13 0 C14 7 5 9 0 0 Z");
    const Paint blush = radial({}, 14, {mix(petals, 0xC01848, 0.5), petals, lighter(petals, 0.5)});
    // The turn comes from the position, so flowers in different places differ without a Random,
    // and one in the same place looks the same each time.
    const auto placed = canvas.at(centre, centre.x + centre.y, radius / 12);
    for (int index = 0; index < 5; ++index) {
        const Path turned = petal.turned(index * kTurn / 5);
        dropShadow(canvas, turned, 1.5, 0.3);
        outlined(canvas, turned, blush, mix(petals, 0x601030, 0.55), 0.65);
    }
    solid(canvas, circle({}, 2.8), {0xFFF38A, 0xFFB820, 0xB06000}, {.outline = 0.5, .bevel = 0});
}

}  // namespace assets
