// A ball shattering: it swells and cracks, flashes, and flies apart in a ring.
#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"
#include "assets/pieces/Pieces.h"
#include "assets/props/Orb.h"

namespace assets::pieces {
namespace {

// Draws a five-frame shattering for each ball colour and adds it to the sheet. The first frame is
// drawCracking's whole but cracked ball; the next four come from drawFlyingApart, one for each row
// of kStages. A row holds the numbers that change between those frames, while the seed depends on
// the colour alone, so the same shards turn up in each and seem to travel outward.
constexpr int kShards = 9;

struct Stage {
    // Zero leaves out the flash, as in the last two rows.
    double flashRadius;
    double ringRadius;
    double ringWidth;
    double shardDistance;
    double shardScale;
    double opacity;
};

/// The frames after the first.
constexpr Stage kStages[] = {
    {38, 27, 7, 21, 1.25, 1},
    {26, 37, 4.5, 33, 1.05, 1},
    {0, 44, 2.4, 42, 0.8, 0.85},
    {0, 48, 1.1, 48, 0.5, 0.5},
};

void drawCracking(Canvas& canvas, int color) {
    constexpr double kSwollen = 27;
    glow(canvas, {}, 46, orbTones(color).light);
    drawOrb(canvas, {}, kSwollen, color, {.shadow = false});
    glow(canvas, {}, 30, {kWhite, 0.95});
    // One crack is repeated at seven equal turns. Its width falls from 3.4 at share 0 to 0.8 at
    // share 1.
    for (int crack = 0; crack < 7; ++crack) {
        const Points spine{{2, 0}, {10, -2.5}, {16, 2}, {kSwollen, -1}};
        canvas.fill(
            taperedStroke(spine, [](double share) { return 3.4 - 2.6 * share; }).turned(crack * kTurn / 7),
            kWhite);
    }
}

void drawShards(Canvas& canvas, const Tones& glass, const Stage& stage, Random random) {
    const Path shard = roundedPolygon({{8, 0}, {1, -5.5}, {-7, -1}, {-1, 5.5}}, 0.15);
    for (int index = 0; index < kShards; ++index) {
        const double angle = index * kTurn / kShards + random.spread(0.2);
        const double distance = stage.shardDistance * random.between(0.8, 1.12);
        // The second draw is multiplied by distance, so a shard tumbles as it flies: a draw of
        // 0.03 adds 0.63 radians at distance 21 and 1.44 at 48.
        const double spin = angle + random.spread(0.04) * distance;
        const Path placed =
            shard.placed(polar(distance, angle), spin, stage.shardScale * random.between(0.75, 1.15));
        solid(canvas, placed, glass, {.outline = 0.8, .bevel = 1.4, .highlight = 0.9});
        sparkle(canvas, polar(distance * 0.72, angle + kPi / kShards),
                (index % 3 == 0 ? 7 : 3) * stage.shardScale);
    }
}

void drawFlyingApart(Canvas& canvas, int color, const Stage& stage) {
    const Tones glass = orbTones(color);
    const auto fading = canvas.layer(stage.opacity);
    const Path ring = circle({}, stage.ringRadius);
    // The rim's opacity is ringWidth / 8, from 0.875 in the first row to 0.1375 in the last, so a
    // width above 8 would ask for more than full opacity.
    canvas.fill(ring, radial({}, stage.ringRadius,
                             {{0.4, Color(glass.light, 0)}, Color(glass.light, stage.ringWidth / 8)}));
    canvas.softStroke(ring, glass.base, stage.ringWidth + 2, {1.8});
    canvas.stroke(ring, lighter(glass.light, 0.75), stage.ringWidth * 0.7);
    if (stage.flashRadius > 0) {
        glow(canvas, {}, stage.flashRadius, kWhite);
        canvas.fill(star({}, stage.flashRadius, 8, 0.36, 0.05), kWhite);
    }
    drawShards(canvas, glass, stage, Random(color));
}

}  // namespace

void addBursts(Sheet& sheet) {
    constexpr Box kExtent = centred(120, 120);
    for (int color = 0; color < kOrbColors; ++color) {
        const std::string prefix = colorLetter(color) + "_explode_";
        sheet.draw(numbered(prefix, 1, 3), kBallBox, kExtent,
                   [&](Canvas& canvas) { drawCracking(canvas, color); });
        for (int number = 2; const Stage& stage : kStages) {
            sheet.draw(numbered(prefix, number++, 3), kBallBox, kExtent,
                       [&](Canvas& canvas) { drawFlyingApart(canvas, color, stage); });
        }
    }
}

}  // namespace assets::pieces
