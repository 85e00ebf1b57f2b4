/*
 * Draws the wooden bars in several tints, the progress bar and the hearts that show lives. Both
 * kinds of bar start with drawDeck and then sink label wells into it with drawRecess, in heights
 * counted up from the bottom of the screen. The lit heart and the breaking one share drawHeart, so
 * a change to its look reaches both.
 */
#include "assets/screens/FrameBar.h"

#include "assets/props/Props.h"
#include "assets/screens/Screen.h"

namespace assets::screens {
namespace {

using namespace palette;

constexpr Box kBarLayout = between(0, 120, 640);
constexpr Tones kJungleWood{0x94A848, 0x5C7428, 0x2C3C10};
constexpr Tones kMoonlitWood{0x7C88CC, 0x485498, 0x1C2054};
constexpr Tones kFantasyWood{0xC884B4, 0x8C4C84, 0x441C48};

constexpr double kHeartRadius = 22;
constexpr Tones kHeart{0xFF8C9C, 0xE82850, 0x74102C};
constexpr int kBreakingFrames = 5;

/// A well for a label, from `bottom` up to the rope.
void drawRecess(Canvas& canvas, double left, double right, double bottom, const Tones& wood) {
    // Below both deck tops, 72 and 76, where the rope runs. A well from 16 is therefore 47 px
    // high, and one from 5 is 58 px.
    constexpr double kTop = 63;
    const Point corner = onScreen(left, kTop);
    hollow(canvas, roundedRect({corner.x, corner.y, right - left, kTop - bottom}, 15),
           {mix(wood.base, wood.dark, 0.65), darker(wood.dark, 0.15), darker(wood.dark, 0.6)}, 4);
}

/// Planks up to `top` under a rope, with a raised board for the three stars or lives.
void drawDeck(Canvas& canvas, double top, const Box& crest, const Tones& wood) {
    // Painted from back to front: the shadow, the planks, the rope, then the board that hides the
    // rope's middle. Shadow and planks are wider than the 640 px screen, so their ends fall
    // outside it.
    canvas.softFill(rectangle(between(-20, top, 700)), {0x1C1030, 0.5}, {5, {0, -6}});
    drawPlank(canvas, between(top / 2, top, 680), 2, wood);
    drawPlank(canvas, between(-2, top / 2, 680), 2, wood);
    rope(canvas, {onScreen(-5, top), onScreen(645, top)}, 10);
    dropShadow(canvas, roundedRect(crest, 18), 3);
    drawPlank(canvas, crest, 18, wood);
}

void drawScoreBar(Canvas& canvas, const Tones& wood) {
    drawDeck(canvas, 76, between(46, 110, 212), wood);
    drawRecess(canvas, 10, 186, 16, wood);
    drawShell(canvas, onScreen(31, 39), 12, -0.25);
    drawRecess(canvas, 460, 630, 16, wood);
}

void drawHeart(Canvas& canvas, double radius) {
    // All the details below are sized for kHeartRadius and scale together. At 1.5 times that
    // radius the outline of 2 becomes 3.
    const auto scaled = canvas.at({}, 0, radius / kHeartRadius);
    solid(canvas, heart({}, kHeartRadius), kHeart, {.outline = 2, .bevel = 4, .shadow = 1.5});
    gloss(canvas, ellipse({-10, -10}, 8, 6, -0.5), 0.7);
    glint(canvas, {-12, -12}, 4);
}

/// The halves of a heart part along a crack and fall, as `share` runs from 0 to 1.
void drawBreakingHeart(Canvas& canvas, double share) {
    // Both halves are cut along this one line, so their edges match. It runs past the heart at top
    // and bottom to split it completely.
    const Points crack = {{0, -40}, {0, -16}, {-6, -6}, {5, 3}, {-4, 13}, {1, 22}, {0, 44}};
    for (const double side : {-1.0, 1.0}) {
        // Together with the next line this turns each half about a point 30 px below the heart's
        // centre, near its tip. At share 0 the two shifts cancel except for 1 px to each side; at
        // 1 a half has moved 17 px out and 14 px down.
        const auto parted = canvas.at({side * (1 + 16 * share), 30 + 14 * share * share}, side * 0.5 * share);
        const auto hinged = canvas.at({0, -30});
        const auto half =
            canvas.clip(polyline(crack).lineTo({side * 50, 44}).lineTo({side * 50, -40}).close());
        drawHeart(canvas, kHeartRadius * 1.5);
        // Keeps the crack's stroke from running out beyond the heart. The clip to the half still
        // holds, so each side shows only its own half of the stroke.
        const auto inside = canvas.clip(heart({}, kHeartRadius * 1.55));
        canvas.stroke(polyline(crack), kHeart.dark, 4);
    }
    // No chips in the first frame, where the heart has only cracked. After that seven of them fan
    // out over the upper half circle, from 26 px towards 60 px, and shrink from 7 towards 4.
    for (int chip = 0; share > 0 && chip < 7; ++chip) {
        const Point place = polar(26 + 34 * share, -kPi * (chip + 0.5) / 7);
        solid(canvas, star({}, 7 - 3 * share, 3).placed(place, chip + share * 3), kHeart,
              {.outline = 1, .bevel = 0});
    }
}

}  // namespace

void drawGoalBar(Canvas& canvas, const Tones& wood) {
    drawDeck(canvas, 72, between(56, 104, 166), wood);
    drawRecess(canvas, 6, 120, 5, wood);
    // The wells must follow the deck: this one rises to 63, while the board above it comes down to
    // 56. The sample bar in HelpPages.cpp places its labels by these wells.
    drawRecess(canvas, 140, 498, 5, wood);
    drawRecess(canvas, 518, 634, 5, wood);
}

void addFrameBars(Sheet& sheet) {
    const auto add = [&](const std::string& name, auto drawBar, const Tones& wood) {
        // Holds drawBar and wood by reference, so it may be run only during this call.
        sheet.draw(name, kBarLayout, kBarLayout, [&](Canvas& canvas) { drawBar(canvas, wood); });
    };
    add("bottom_bg.png", drawScoreBar, kWood);
    add("bottom_bg_y.png", drawScoreBar, kFantasyWood);
    add("bottom_bg_1.png", drawGoalBar, kWood);
    add("bottom_bg_2.png", drawGoalBar, kJungleWood);
    add("bottom_bg_3.png", drawGoalBar, kMoonlitWood);
    add("bottom_bg_5.png", drawGoalBar, kWood);
    sheet.draw("star_black.png", 56, 56, [](Canvas& canvas) { drawStarSocket(canvas, {}, 21); });
}

void addProgressBar(Sheet& sheet) {
    constexpr Box kFill = Box::around({}, 236, 18);
    sheet.draw("progress_empty.png", 264, 44, [&](Canvas& canvas) {
        solid(canvas, pill(kFill.grown(6)), {0xFFF2CC, 0xDCA860, kWood.dark}, {.bevel = 2, .shadow = 2});
        hollow(canvas, pill(kFill.grown(2)), {0x24486C, 0x1C3858, 0x000010});
    });
    // Rendered at exactly the size of the fill and added untrimmed, so that the frame keeps its
    // full 236 by 18 px. An outline would not fit inside that, hence the 0.
    const Picture full = renderCentered(236, 18, [&](Canvas& canvas) {
        solid(canvas, pill(kFill), {0x9CF8EC, kSea, kBlue.dark}, {.outline = 0, .bevel = 2});
        const auto clipped = canvas.clip(pill(kFill));
        // The stripes are 24 px high against the fill's 18, and the clip cuts them to the pill.
        for (double x = kFill.x - 20; x < kFill.right(); x += 20) {
            canvas.fill(Path("M0 12 H9 L21 -12 H12 Z").moved({x, 0}), {kWhite, 0.22});
        }
        canvas.fill(pill({kFill.x + 6, -7, kFill.width - 12, 5}), {kWhite, 0.55});
    });
    sheet.add("progress_full.png", full, Trim::No);
}

void addLives(Sheet& sheet) {
    sheet.draw("live.png", 56, 56, [](Canvas& canvas) { drawHeart(canvas, kHeartRadius); });
    // As large as the lit heart's outline, because it is laid over one.
    sheet.draw("live_black.png", 56, 56, [](Canvas& canvas) {
        outlined(canvas, heart({}, kHeartRadius), 0x5A3018, 0xE9B872, 2.6);
        canvas.innerShadow(heart({}, kHeartRadius), {0x200C04, 0.7}, {3, {1, 4}});
    });
    for (int frame = 0; frame < kBreakingFrames; ++frame) {
        // The 1.0 makes this a floating-point division: the five frames get shares of 0, 0.25,
        // 0.5, 0.75 and 1. The frame leaves room for chips 60 px from the centre.
        sheet.draw(numbered("live_broken_", frame + 1, 3), 150, 140,
                   [frame](Canvas& canvas) { drawBreakingHeart(canvas, frame / (kBreakingFrames - 1.0)); });
    }
}

}  // namespace assets::screens
