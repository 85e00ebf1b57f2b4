#include "assets/screens/HelpPages.h"

#include "assets/props/Props.h"
#include "assets/screens/Backdrops.h"
#include "assets/screens/Badges.h"
#include "assets/screens/FrameBar.h"
#include "assets/screens/Screen.h"

namespace assets::screens {
namespace {

using namespace palette;

constexpr int kDrop = 0;
constexpr int kFlame = 1;
constexpr int kLeaf = 2;
constexpr int kMoon = 3;
constexpr int kHeart = 4;
constexpr int kGap = -1;
constexpr double kOrbSize = 19;

constexpr TextStyle kBody{.size = 26, .top = kInk, .maxWidth = 520, .weight = 0, .tracking = 0.015};
constexpr TextStyle kCount{.size = 30, .top = 0xFFF9B0, .bottom = 0xFFB824, .outline = 0x4A1E08};

void drawPage(Canvas& canvas, std::string_view title) {
    drawLagoonBackdrop(canvas);
    drawPanel(canvas, between(186, 1066, 616), 22);
    drawRibbon(canvas, onScreen(320, 1070), 460, title);
}

/// A heading over its lines of text, from `y` down.
void drawParagraph(Canvas& canvas, double y, std::string_view heading, const Tones& tones,
                   std::initializer_list<std::string_view> lines) {
    drawText(canvas, heading, {0, y},
             {.size = 36, .top = kWhite, .bottom = tones.light, .outline = tones.dark});
    y += 10;
    for (const std::string_view text : lines) drawText(canvas, text, {0, y += 32}, kBody);
}

void drawArrow(Canvas& canvas, Point centre, double angle) {
    solid(canvas, iconPath(Icon::Forward).placed(centre, angle, 0.6), kOrange, {.bevel = 1.5});
}

/// A stretch of track. The orbs from `firstPopping` on, `popping` of them, are about to vanish.
void drawRun(Canvas& canvas, Point centre, const std::vector<int>& colors, int firstPopping, int popping) {
    const double width = 2 * kOrbSize * static_cast<double>(colors.size());
    const auto placeOf = [&](double index) {
        return centre + Point(kOrbSize * (2 * index + 1) - width / 2, 0);
    };
    hollow(canvas, pill(Box::around(centre, width + 14, 2 * kOrbSize + 10)),
           {0xD0A060, kBeach.channel, kBeach.channelShade});
    const Path halo = pill(Box::around(placeOf(firstPopping + (popping - 1) / 2.0),
                                       2 * kOrbSize * popping + 8, 2 * kOrbSize + 10));
    canvas.softFill(halo, 0xFFD020, {3, {}, 4});
    canvas.fill(halo, kWhite);
    int index = 0;
    for (const int color : colors) {
        if (color != kGap) drawOrb(canvas, placeOf(index), kOrbSize, color);
        ++index;
    }
    sparkle(canvas, placeOf(firstPopping) - Point(16, 20), 10);
    sparkle(canvas, placeOf(firstPopping + popping - 1) + Point(18, 18), 8);
}

/// A goal as the bar shows it, enlarged.
void drawGoal(Canvas& canvas, Point centre, const Drawing& icon, std::string_view count, bool met = false) {
    drawSlot(canvas, Box::around(centre, 112, 84));
    {
        const auto placed = canvas.at(centre - Point(0, 16), 0, 1.3);
        icon(canvas);
    }
    drawText(canvas, count, centre + Point(0, 22), kCount);
    if (met) drawCheck(canvas, centre + Point(48, -34), 1.3);
}

void drawDropIcon(Canvas& canvas) {
    drawOrb(canvas, {0, -1}, 15, kDrop);
}

void drawSampleBar(Canvas& canvas, double y) {
    const auto placed = canvas.at({0, y}, 0, 0.84);
    const auto raised = canvas.at(-onScreen(320, 40));
    const auto clipped = canvas.clip(roundedRect(between(0, 130, 640), 18));
    drawGoalBar(canvas, kWood);
    TextStyle count = kCount;
    count.size = 26;
    const auto column = [&](double x, std::string_view caption, std::string_view value) {
        drawText(canvas, caption, onScreen(x, 47), labelStyle(23, kNavy));
        drawText(canvas, value, onScreen(x, 21), count);
    };
    column(62, "TIME", "60");
    column(575, "LEVEL", "20");
    column(191, "", "12/20");
    column(272, "", "15/15");
    column(356, "", "0/2");
    column(445, "", "0/3");
    drawOrb(canvas, onScreen(191, 47), 16, kDrop);
    drawOrb(canvas, onScreen(272, 47), 16, kFlame);
    drawCheck(canvas, onScreen(296, 46));
    for (const double x : {270.0, 320.0, 370.0}) drawStarSocket(canvas, onScreen(x, 82), 16);
    {
        const auto chain = canvas.at(onScreen(356, 45));
        drawChainIcon(canvas, 2);
    }
    const auto combo = canvas.at(onScreen(445, 45));
    drawComboIcon(canvas);
}

void drawCallout(Canvas& canvas, Point centre, std::string_view text, const Tones& tones) {
    const TextStyle style = labelStyle(23, tones.dark);
    const Path pointer = roundedPolygon({{0, -28}, {11, -12}, {-11, -12}}, 0.15).moved(centre);
    solid(canvas, pointer, tones, {.bevel = 0});
    solid(canvas, pill(Box::around(centre, textWidth(text, style) + 30, 34)), tones, {.bevel = 2});
    drawText(canvas, text, centre - Point(0, 1), style);
}

void drawDivider(Canvas& canvas, double y) {
    canvas.stroke(line({-250, y}, {250, y}), {kSand.dark, 0.45}, 2.5, {2, 9});
}

void drawFirstPage(Canvas& canvas) {
    drawPage(canvas, "Goals & Limits");
    drawParagraph(canvas, -420, "How to win", kGreen,
                  {"Meet every goal on the bar, then", "clear the balls left on the track."});
    drawSampleBar(canvas, -262);
    drawCallout(canvas, {-216, -196}, "Limit", kPink);
    drawCallout(canvas, {0, -196}, "Goals: done / needed", kGreen);
    drawDivider(canvas, -156);

    drawParagraph(canvas, -120, "Colour goals", kBlue,
                  {"Match three or more of a colour.", "Every ball of the goal's colour counts."});
    drawRun(canvas, {-108, 28}, {kLeaf, kMoon, kDrop, kDrop, kDrop, kFlame, kLeaf}, 2, 3);
    drawArrow(canvas, {80, 28}, 0);
    drawGoal(canvas, {190, 28}, drawDropIcon, "3/20");
    drawDivider(canvas, 96);

    drawParagraph(canvas, 132, "Mind the limit", kPink,
                  {"Finish before the seconds or shots run", "out, and keep the balls from the whirlpool."});
    const auto caption = [](std::string_view text) {
        return [text](Canvas& slot) { drawText(slot, text, {}, labelStyle(19, kNavy)); };
    };
    drawGoal(canvas, {-170, 288}, caption("TIME"), "60");
    drawText(canvas, "or", {-85, 288}, kBody);
    drawGoal(canvas, {0, 288}, caption("SHOOTS"), "25");
    drawMascot(canvas, {172, 296}, 1);
}

void drawStep(Canvas& canvas, Point centre, int number) {
    solid(canvas, circle(centre, 17), kOrange, {.bevel = 2});
    drawText(canvas, std::to_string(number), centre - Point(0, 1), labelStyle(24, kOrange.dark));
}

void drawSecondPage(Canvas& canvas) {
    drawPage(canvas, "Chains & Combos");
    drawParagraph(canvas, -420, "Chain goals", kBlue,
                  {"When a gap has one colour at both ends,", "it closes and can clear again by itself."});
    drawStep(canvas, {-244, -288}, 1);
    drawRun(canvas, {-72, -288}, {kLeaf, kLeaf, kFlame, kFlame, kFlame, kLeaf, kMoon}, 2, 3);
    drawArrow(canvas, {-120, -240}, 0);
    drawArrow(canvas, {-24, -240}, kPi);
    drawStep(canvas, {-244, -192}, 2);
    drawRun(canvas, {-72, -192}, {kGap, kGap, kLeaf, kLeaf, kLeaf, kMoon, kGap}, 2, 3);
    drawArrow(canvas, {106, -240}, 0);
    drawGoal(
        canvas, {196, -240}, [](Canvas& slot) { drawChainIcon(slot, 2); }, "1/1", true);
    drawText(canvas, "Two clears from one shot make a x2 chain.", {0, -130}, kBody);
    drawDivider(canvas, -92);

    drawParagraph(canvas, -54, "Combo goals", kPink,
                  {"Clear balls with shot after shot,", "without a miss in between."});
    constexpr int kShots[] = {kDrop, kMoon, kFlame};
    for (int shot = 0; shot < 3; ++shot) {
        const double y = 84 + shot * 68;
        const int color = kShots[shot];
        drawStep(canvas, {-244, y}, shot + 1);
        drawOrb(canvas, {-190, y}, kOrbSize, color);
        drawArrow(canvas, {-148, y}, 0);
        drawRun(canvas, {-24, y}, {kLeaf, color, color, color, kHeart}, 1, 3);
    }
    drawArrow(canvas, {106, 152}, 0);
    drawGoal(canvas, {196, 152}, drawComboIcon, "3/3", true);
    drawText(canvas, "A shot that clears nothing", {0, 286}, kBody);
    drawText(canvas, "sets the count back to 0.", {0, 318}, kBody);
}

}  // namespace

void addHelpPages(Sheet& sheet) {
    sheet.draw("chanllenge_help_1.png", kScreen, kScreen, drawFirstPage);
    sheet.draw("chanllenge_help_2.png", kScreen, kScreen, drawSecondPage);
}

}  // namespace assets::screens
