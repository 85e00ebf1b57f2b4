// Marks for balls and tracks: the prop badges, the ice that holds a ball, and the line of danger.
#include "assets/kit/Kit.h"
#include "assets/pieces/Pieces.h"

namespace assets::pieces {
namespace {

constexpr int kIceFrames = 4;
constexpr int kDeadlineFrames = 10;

void addPropBadge(Sheet& sheet, const std::string& name, const Tones& tones, const Path& sign) {
    sheet.add(name, roundButton(40, tones, sign));
}

// Growth runs from 0.25 to 1 over the four frames, which takes the layer's strength from 0.475 to
// 0.85 and the crystal's size from 24 to 30.
void drawIce(Canvas& canvas, double growth) {
    const auto growing = canvas.layer(0.35 + 0.5 * growth);
    // The sparkle at the end uses corners[5], so this shape needs at least six corners.
    const Points corners = starPoints(22 + 8 * growth, 3, 1);
    const Path crystal = roundedPolygon(corners, 0.1);
    solid(canvas, crystal, {{kWhite, 0.8}, {0x78D4F8, 0.6}, {0x2C6CB0, 0.5}},
          {.outline = 1, .highlight = 0.9});
    for (const Point corner : corners) canvas.stroke(line(corner * 0.55, corner * 0.92), {kWhite, 0.8}, 1.2);
    canvas.stroke(polygon(corners).scaled(0.55), {kWhite, 0.8}, 1.2);
    sparkle(canvas, corners[5] * 0.7, 9 * growth);
}

/// A string of floats across the track, with a light running along it.
void drawDeadline(Canvas& canvas, double phase) {
    constexpr int kFloats = 5;
    constexpr int kMiddle = kFloats / 2;
    rope(canvas, {{-42, 0}, {44, 0}}, 4);
    for (int index = 0; index < kFloats; ++index) {
        // Counting from the middle float centres the row: -32, -16, 0, 16 and 32.
        const Point centre(16.0 * (index - kMiddle), 0);
        // Each float peaks a fifth of the cycle after the one before it. At phase 0.4 float 2 is
        // fully lit, while float 0 is down to about 0.1.
        const double lit = 0.5 + 0.5 * std::cos((phase - static_cast<double>(index) / kFloats) * kTurn);
        glow(canvas, centre, 15, {0xFF4830, lit});
        const auto [light, base, dark] = palette::kRed;
        solid(canvas, circle(centre, 6), {mix(light, 0xFFFFC0, lit), mix(base, 0xFF9030, lit), dark},
              {.outline = 1, .bevel = 1.5});
    }
}

}  // namespace

void addBadges(Sheet& sheet) {
    // One icon serves both directions, turned a quarter either way.
    addPropBadge(sheet, "push_up.png", palette::kGreen, iconPath(Icon::Forward).turned(-kPi / 2));
    addPropBadge(sheet, "pull_down.png", palette::kRed, iconPath(Icon::Forward).turned(kPi / 2));
    addPropBadge(sheet, "double_score.png", palette::kViolet, textPath("x2", {.size = 46}));
    for (int number = 1; number <= kIceFrames; ++number) {
        sheet.draw(numbered("bubble_fixed_", number, 3), kBallBox, centred(66, 66),
                   [&](Canvas& canvas) { drawIce(canvas, static_cast<double>(number) / kIceFrames); });
    }
    // Phases run from 0.1 to 1. Phase 1 looks the same as 0, so the last frame leads back into the
    // first without a jump.
    for (int number = 1; number <= kDeadlineFrames; ++number) {
        sheet.draw(numbered("deadline_", number, 3), 96, 32, [&](Canvas& canvas) {
            drawDeadline(canvas, static_cast<double>(number) / kDeadlineFrames);
        });
    }
}

}  // namespace assets::pieces
