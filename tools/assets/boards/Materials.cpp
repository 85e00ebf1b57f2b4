/*
 * Paints a season's pictures once: board-sized sheets to be cut to shape, and small centred ones
 * to be stamped. The constructor draws them one after another from a single random generator, so a
 * change in how many numbers one of them takes alters those painted after it. Stamps are kept in
 * the order of the season's scenery, and paintScenery relies on that to pair them by index.
 */
#include "assets/boards/Materials.h"

#include "assets/boards/Field.h"
#include "assets/props/Props.h"

namespace assets {
namespace {

constexpr int kVariants = 6;

Picture renderBoard(const Drawing& drawing) {
    return render(static_cast<int>(kBoard.width), static_cast<int>(kBoard.height), drawing, 1);
}

void drawRipples(Canvas& canvas, const Theme& theme, Random& random) {
    const Color light = lighter(theme.lagoon, 0.7);
    drawCaustics(canvas, kBoard,
                 vertical(0, kBoard.height, {{light, 0.16}, {light, 0.28}, {light, 0.15}, {light, 0.28}}),
                 random);
    for (int index = 0; index < 60; ++index) {
        const Point place = random.inside(kBoard);
        sparkle(canvas, place, random.between(2, 6), theme.foam);
    }
}

void drawLawn(Canvas& canvas, const Season& season, Random& random) {
    const auto [light, base, dark] = season.lawn;
    canvas.paint(mix(light, base, 0.6));
    for (int index = 0; index < 150; ++index) {
        const Point place = random.inside(kBoard);
        glow(canvas, place, random.between(40, 110), {index % 2 == 0 ? light : base, 0.7});
    }
    // Ice gets speckles and returns before the blades of grass are drawn.
    if (season.shore == Season::Shore::Ice) {
        speckle(canvas, kBoard, 1500, {dark, 0.25}, random);
        return;
    }
    for (int index = 0; index < 2600; ++index) {
        const Color blade = random.chance(0.6) ? Color(dark, 0.26) : Color(lighter(light, 0.55), 0.5);
        canvas.stroke(Path("M-2.5 -4 L0 0 L2 -5").moved(random.inside(kBoard)), blade, 1.2);
    }
}

/// Several pictures of something that reaches this far from its centre.
std::vector<Picture> variantsOf(double reach, const Drawing& drawing) {
    // Always even, so that a centre on a whole pixel puts the picture's edges on whole pixels too.
    // A reach of 43.9 gives 86.
    const int size = 2 * static_cast<int>(reach);
    std::vector<Picture> variants;
    while (variants.size() < kVariants) variants.push_back(renderCentered(size, size, drawing));
    return variants;
}

}  // namespace

Materials::Materials(Season look) : season(std::move(look)) {
    // Taken from the member, as the parameter has been moved from by now.
    const Theme& theme = season.theme;
    // The fixed seed makes the materials of a season come out alike on each run.
    Random random(1);
    ripples = renderBoard([&](Canvas& canvas) { drawRipples(canvas, theme, random); });
    ground = renderBoard([&](Canvas& canvas) { drawSand(canvas, rectangle(kBoard), theme, random); });
    lawn = renderBoard([&](Canvas& canvas) { drawLawn(canvas, season, random); });
    // The qualifier is needed because the member of the same name hides the function here.
    vignette = renderBoard([&](Canvas& canvas) { assets::vignette(canvas, kBoard, season.vignette); });
    // The same drawing is run for every variant; they differ because it keeps drawing from the
    // shared generator.
    pebbles = variantsOf(
        12, [&](Canvas& canvas) { drawRock(canvas, {}, random.between(3.4, 6.4), theme, random); });
    for (const Prop& prop : season.scenery) {
        // A radius of 20 needs 43 px, unless the prop's light reaches further.
        const double withShadow = prop.radius * 1.65 + 10;
        stamps.push_back(variantsOf(std::max(withShadow, prop.lightRadius),
                                    [&](Canvas& canvas) { prop.draw(canvas, theme, random); }));
    }
}

void stamp(Canvas& canvas, const Picture& picture, Point centre) {
    canvas.draw(picture, Point(std::round(centre.x), std::round(centre.y)));
}

}  // namespace assets
