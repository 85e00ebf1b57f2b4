/*
 * Paints the board from the water up: the sea over the whole board, then a beach or an ice floe,
 * then the lawns. Every shape is an outline of one of the island's two fields at some level, so
 * ripples, coast and dry sand follow one another without being stored. Each layer covers the
 * middle of the one before and leaves a rim of it showing, so the order of the calls makes the
 * picture.
 */
#include "assets/boards/Terrain.h"

#include "assets/props/IceLife.h"
#include "assets/props/Props.h"

namespace assets {
namespace {

// Leaves out specks and pinholes alike: a patch of 17 by 17 px goes, one of 18 by 18 stays.
constexpr double kLeastArea = 300;

template <typename Shape>
Path joined(const std::vector<Points>& outlines, Shape shape) {
    // Lagoons come as outlines of their own, running the other way round. They are left open only
    // if they share a path with the coast round them; filled one by one, they would be covered.
    Path all;
    for (const Points& outline : outlines) all += shape(outline);
    return all;
}

/// Water changes colour slowly, so it is worked out for few pixels and stretched.
void paintSea(Canvas& canvas, const Island& island, const Materials& materials) {
    constexpr int kCoarseness = 4;
    const Theme& theme = materials.season.theme;
    const auto water = [&](int x, int y) {
        // Takes the middle of the 4 px square that a pixel stands for: pixel 0 looks at place 2.
        // On land the value is negative, which gives plain lagoon colour.
        const double offshore = -island.inland.at(Point(x + 0.5, y + 0.5) * kCoarseness);
        const Color shoal = mix(theme.lagoon, theme.shallows, smoothStep(4, 30, offshore));
        // The blends overlap, so no band has a hard edge. At 50 px offshore the lagoon colour is
        // gone, shallows and sea are mixed, and the deep has not begun.
        return mix(mix(shoal, theme.sea, smoothStep(22, 72, offshore)), theme.deep,
                   smoothStep(56, 170, offshore));
    };
    canvas.draw(Picture::generate(static_cast<int>(kBoard.width) / kCoarseness,
                                  static_cast<int>(kBoard.height) / kCoarseness, water),
                kBoard);
    canvas.draw(materials.ripples, kBoard);
}

void fillWith(Canvas& canvas, const Path& shape, const Picture& material) {
    // Named so that the clip is held until the material is drawn. The material is laid over the
    // whole board, so its grain does not depend on the shape.
    const auto clipped = canvas.clip(shape);
    canvas.draw(material, kBoard);
}

void paintBeach(Canvas& canvas, const Island& island, const Materials& materials, Random& random) {
    const Theme& theme = materials.season.theme;
    const std::vector<Points> coasts = island.inland.outlines(0, kLeastArea);
    const auto ripple = [&](double offshore, double opacity, double width,
                            const std::vector<double>& dashes) {
        // A negative level lies out at sea, so the ripples of neighbouring coasts merge where they
        // meet.
        canvas.stroke(joined(island.inland.outlines(-offshore, kLeastArea), polygon), {theme.foam, opacity},
                      width, dashes);
    };
    ripple(40, 0.4, 2.2, {46, 18, 8, 30, 70, 40});
    ripple(24, 0.75, 2.8, {90, 12, 4, 10, 40, 22});
    const Path foam = joined(coasts, [](const Points& coast) { return scalloped(coast, 5, 6, 13); });
    canvas.fill(foam.moved({1, 2.5}), {theme.sea, 0.35});
    // Filled whole, though the wet sand then covers all but its fringe.
    canvas.fill(foam, theme.foam);
    for (const Points& coast : coasts) drawBubbles(canvas, coast, 17, theme, random);

    const Path waterline = joined(coasts, polygon);
    canvas.fill(waterline, mix(theme.wetSand, theme.sand.base, 0.3));
    canvas.stroke(waterline, {theme.lagoon, 0.4}, 4);
    // Starts 11 px inland, which leaves a strip of wet sand along the water.
    const Path dry = joined(island.inland.outlines(11, kLeastArea),
                            [](const Points& edge) { return scalloped(edge, -2, 5, 27); });
    // The ground hides the inner half of this stroke, so 2.5 px of soft edge remain.
    canvas.stroke(dry, {theme.sand.base, 0.5}, 5);
    fillWith(canvas, dry, materials.ground);
}

void paintIce(Canvas& canvas, const Island& island, const Materials& materials, Random& random) {
    const Theme& theme = materials.season.theme;
    // Filled as a side effect while the top is built, since the cracks must start at the same
    // shifted corners. They can be stroked only afterwards.
    Path cracks;
    const Path top = joined(island.inland.outlines(0, kLeastArea), [&](const Points& coast) {
        const Points corners = offset(resampled(coast, 27), [&](double) { return random.spread(6); });
        // Skips 2 to 4 corners at a time, so cracks start roughly 54 to 108 px apart.
        for (std::size_t index = 0; index < corners.size(); index += 2 + random.below(3)) {
            // Land lies to the right of the line both on outer coasts and round lagoons, so a
            // quarter turn clockwise points inland for either.
            const double inward = headingAt(corners, index) + kPi / 2;
            cracks += Path("M0 0 L8 2 L13 -2 L21 0 M8 2 L12 7")
                          .placed(corners[index], inward, random.between(0.6, 1.1));
        }
        return roundedPolygon(corners, 0.14);
    });
    canvas.stroke(joined(island.inland.outlines(-26, kLeastArea), polygon).moved({0, 6}), {theme.foam, 0.5},
                  2.2, {70, 14, 6, 22, 36, 30});
    drawFloe(canvas, top, theme, 11);
    fillWith(canvas, top, materials.ground);
    canvas.innerShadow(top, kWhite, {3, {0, -2}});
    // The shifted white copy goes under the dark cracks and shows as a lit edge beside them.
    canvas.stroke(cracks.moved({0.8, 1}), kWhite, 1.2);
    canvas.stroke(cracks, {theme.sand.dark, 0.55}, 1.2);
}

void paintLawns(Canvas& canvas, const Island& island, const Materials& materials) {
    const Tones& tones = materials.season.lawn;
    const bool isSnow = materials.season.shore == Season::Shore::Ice;
    const Path lawns = joined(island.lawnDepth.outlines(0, kLeastArea), [isSnow](const Points& edge) {
        return scalloped(edge, -2, 5, isSnow ? 14 : 6);
    });
    canvas.softFill(lawns, {tones.dark, 0.45}, {2.2, {1.5, 3.5}});
    canvas.stroke(lawns, {tones.dark, isSnow ? 0.25 : 0.9}, 2.4);
    fillWith(canvas, lawns, materials.lawn);
    // Both inner shadows have to follow the material, which would cover them.
    canvas.innerShadow(lawns, {tones.dark, 0.35}, {2.5, {-2, -4}});
    canvas.innerShadow(lawns, {lighter(tones.light, 0.2), 0.7}, {4, {1, 4}});
}

}  // namespace

void paintTerrain(Canvas& canvas, const Island& island, const Materials& materials, Random& random) {
    paintSea(canvas, island, materials);
    if (materials.season.shore == Season::Shore::Ice) {
        paintIce(canvas, island, materials, random);
    } else {
        paintBeach(canvas, island, materials, random);
    }
    paintLawns(canvas, island, materials);
}

}  // namespace assets
