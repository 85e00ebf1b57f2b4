/*
 * Draws the two full-screen help pages for Challenge levels. addHelpPages gives drawPage a title
 * and a list of topics; drawPage paints the backdrop, panel and ribbon, then moves the origin to
 * each topic's heading and calls its function. The topics are put together from shared pieces such
 * as drawParagraph, drawRun and drawGoal, with positions relative to that heading. Nothing
 * measures a topic's height, so a taller one needs the tops of those below it moved by hand.
 */
#include "assets/screens/HelpPages.h"

#include "assets/props/Props.h"
#include "assets/screens/Backdrops.h"
#include "assets/screens/Badges.h"
#include "assets/screens/FrameBar.h"
#include "assets/screens/Screen.h"

namespace assets::screens {
namespace {

using namespace palette;

// Colour indexes for drawOrb. kGap is not a colour: drawRun leaves that place on the track empty.
constexpr int kDrop = 0;
constexpr int kFlame = 1;
constexpr int kLeaf = 2;
constexpr int kMoon = 3;
constexpr int kHeart = 4;
constexpr int kGap = -1;
// A radius: neighbouring orbs on a track stand 38 px apart.
constexpr double kOrbSize = 19;

constexpr TextStyle kBody{.size = 26, .top = kInk, .maxWidth = 520, .weight = 0, .tracking = 0.015};
constexpr TextStyle kCount{.size = 30, .top = 0xFFF9B0, .bottom = 0xFFB824, .outline = 0x4A1E08};

/// A heading at the origin, over its lines of text.
void drawParagraph(Canvas& canvas, std::string_view heading, const Tones& tones,
                   std::initializer_list<std::string_view> lines) {
    drawText(canvas, heading, {}, {.size = 36, .top = kWhite, .bottom = tones.light, .outline = tones.dark});
    // The step comes before each line is drawn, so the lines stand at 42, 74 and so on. Pictures
    // in a topic have to start below the last one.
    double y = 10;
    for (const std::string_view text : lines) drawText(canvas, text, {0, y += 32}, kBody);
}

void drawArrow(Canvas& canvas, Point centre, double angle) {
    solid(canvas, iconPath(Icon::Forward).placed(centre, angle, 0.6), kOrange, {.bevel = 1.5});
}

/// A stretch of track. The orbs from `firstPopping` on, `popping` of them, are about to vanish.
void drawRun(Canvas& canvas, Point centre, const std::vector<int>& colors, int firstPopping, int popping) {
    const double width = 2 * kOrbSize * static_cast<double>(colors.size());
    // The centre of an orb, counted from 0. In a run of seven, 266 px wide, orb 0 lies 114 px left
    // of the centre and orb 3 exactly on it. The index may be fractional, because the middle of an
    // even number of popping orbs falls between two of them.
    const auto placeOf = [&](double index) {
        return centre + Point(kOrbSize * (2 * index + 1) - width / 2, 0);
    };
    hollow(canvas, pill(Box::around(centre, width + 14, 2 * kOrbSize + 10)),
           {0xD0A060, kBeach.channel, kBeach.channelShade});
    // Drawn before the orbs, so it shows as a bright rim around the popping ones. For three orbs
    // from index 2 it is centred on index 3 and is 122 px wide.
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
        // The block ends the shift and the scale before the count is drawn, which would otherwise
        // be enlarged too.
        const auto placed = canvas.at(centre - Point(0, 16), 0, 1.3);
        icon(canvas);
    }
    drawText(canvas, count, centre + Point(0, 22), kCount);
    if (met) drawCheck(canvas, centre + Point(50, 24), 1.3);
}

void drawDropIcon(Canvas& canvas) {
    drawOrb(canvas, {0, -1}, 15, kDrop);
}

void drawSampleBar(Canvas& canvas, double y) {
    const auto placed = canvas.at({0, y}, 0, 0.84);
    // Brings the point 40 px above the middle of the screen's bottom edge to the origin, so
    // everything below can use the bar's own screen positions. The clip is needed because the deck
    // is drawn wider than the screen.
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
    // The goals have no caption, since an icon takes its place.
    column(191, "", "12/20");
    column(272, "", "15/15");
    column(356, "", "0/2");
    column(445, "", "0/3");
    drawOrb(canvas, onScreen(191, 47), 16, kDrop);
    drawOrb(canvas, onScreen(272, 47), 16, kFlame);
    drawCheck(canvas, onScreen(296, 46));
    for (const double x : {270.0, 320.0, 370.0}) drawStarSocket(canvas, onScreen(x, 82), 16);
    {
        // In a block of its own, so that the combo icon's shift doesn't add to this one.
        const auto chain = canvas.at(onScreen(356, 45));
        drawChainIcon(canvas, 2);
    }
    const auto combo = canvas.at(onScreen(445, 45));
    drawComboIcon(canvas);
}

void drawCallout(Canvas& canvas, Point centre, std::string_view text, const Tones& tones) {
    const TextStyle style = labelStyle(23, tones.dark);
    // Drawn first, so the pill covers its base and only the tip shows, reaching 28 px above the
    // centre.
    const Path pointer = roundedPolygon({{0, -28}, {11, -12}, {-11, -12}}, 0.15).moved(centre);
    solid(canvas, pointer, tones, {.bevel = 0});
    solid(canvas, pill(Box::around(centre, textWidth(text, style) + 30, 34)), tones, {.bevel = 2});
    drawText(canvas, text, centre - Point(0, 1), style);
}

void drawStep(Canvas& canvas, Point centre, int number) {
    solid(canvas, circle(centre, 17), kOrange, {.bevel = 2});
    drawText(canvas, std::to_string(number), centre - Point(0, 1), labelStyle(24, kOrange.dark));
}

// Each topic is drawn downward from its heading at the origin.

void explainTheBar(Canvas& canvas) {
    drawParagraph(canvas, "How to win", kGreen, {"Meet every goal, then empty the track."});
    drawSampleBar(canvas, 126);
    // Points at the time: its column at 62 lands at (62 - 320) * 0.84, about -217. The bar ends
    // near 126 + 40 * 0.84 = 160, and the pointer's tip is at 190 - 28 = 162.
    drawCallout(canvas, {-216, 190}, "Limit", kPink);
    drawCallout(canvas, {0, 190}, "Goals: done / needed", kGreen);
}

void explainColors(Canvas& canvas) {
    drawParagraph(canvas, "Colour goals", kViolet, {"Every ball you clear of that colour counts."});
    drawRun(canvas, {-104, 110}, {kLeaf, kMoon, kDrop, kDrop, kDrop, kFlame, kLeaf}, 2, 3);
    drawArrow(canvas, {88, 110}, 0);
    drawGoal(canvas, {196, 110}, drawDropIcon, "3/20");
}

void explainChains(Canvas& canvas) {
    drawParagraph(canvas, "Chain goals", kBlue,
                  {"A gap with one colour at both ends closes", "by itself, and may clear those balls too."});
    drawStep(canvas, {-244, 128}, 1);
    // The three flames go, leaving leaves on both sides of the gap. The two arrows under the track
    // show its ends closing.
    drawRun(canvas, {-72, 128}, {kLeaf, kLeaf, kFlame, kFlame, kFlame, kLeaf, kMoon}, 2, 3);
    drawArrow(canvas, {-116, 172}, 0);
    drawArrow(canvas, {-28, 172}, kPi);
    drawStep(canvas, {-244, 216}, 2);
    // The four balls left from step 1, moved together: two leaves shift right by two places, the
    // third leaf and the moon left by one. The gaps keep the run seven places long, so it lines up
    // with the track above.
    drawRun(canvas, {-72, 216}, {kGap, kGap, kLeaf, kLeaf, kLeaf, kMoon, kGap}, 2, 3);
    drawArrow(canvas, {106, 172}, 0);
    drawGoal(
        canvas, {196, 172}, [](Canvas& slot) { drawChainIcon(slot, 2); }, "1/1", true);
    drawText(canvas, "Two clears from one shot make a x2 chain.", {0, 270}, kBody);
}

void explainCombos(Canvas& canvas) {
    drawParagraph(canvas, "Combo goals", kPink,
                  {"Clear balls with shot after shot. A shot", "that clears nothing resets the count."});
    int step = 0;
    // None of these may be kLeaf or kHeart, which stand at the ends of each run, or more than the
    // three marked orbs would match.
    for (const int color : {kDrop, kMoon, kFlame}) {
        // Uses the step before drawStep's argument raises it, so rows 1, 2 and 3 stand at 134, 198
        // and 262. The arrow and the goal below are level with the middle row.
        const double y = 134 + step * 64;
        drawStep(canvas, {-244, y}, ++step);
        drawOrb(canvas, {-190, y}, kOrbSize, color);
        drawArrow(canvas, {-148, y}, 0);
        drawRun(canvas, {-24, y}, {kLeaf, color, color, color, kHeart}, 1, 3);
    }
    drawArrow(canvas, {110, 198}, 0);
    drawGoal(canvas, {196, 198}, drawComboIcon, "3/3", true);
}

void explainLimits(Canvas& canvas) {
    drawParagraph(canvas, "Mind the limit", kBlue,
                  {"Finish before your seconds or shots run", "out, and keep the balls from the whirlpool."});
    const auto caption = [](std::string_view text) {
        // Returns a drawing that fits where drawGoal expects an icon. It keeps only a view of the
        // text, which is enough for string literals. drawGoal enlarges it 1.3 times, hence the
        // small size.
        return [text](Canvas& slot) { drawText(slot, text, {}, labelStyle(19, kNavy)); };
    };
    drawGoal(canvas, {-176, 148}, caption("TIME"), "60");
    drawText(canvas, "or", {-92, 148}, kBody);
    drawGoal(canvas, {-8, 148}, caption("SHOOTS"), "25");
    drawMascot(canvas, {170, 156}, 1);
}

void explainStars(Canvas& canvas) {
    drawParagraph(canvas, "Stars", kOrange,
                  {"Shoot each star before it breaks.", "Stars unlock new islands."});
    for (const double side : {-1.0, 1.0}) drawGoldStar(canvas, {side * 232, 44}, 30, side * 0.2);
}

struct Topic {
    // Height of the heading relative to the origin of the page, growing downward.
    double top;
    void (*explain)(Canvas&);
};

void drawPage(Canvas& canvas, std::string_view title, std::initializer_list<Topic> topics) {
    drawLagoonBackdrop(canvas);
    drawPanel(canvas, between(182, 1066, 616), 22);
    drawRibbon(canvas, onScreen(320, 1080), 490, title);
    for (const Topic& topic : topics) {
        const auto placed = canvas.at({0, topic.top});
        // Compares addresses to leave out the dotted rule above the first topic. This works only
        // because the loop takes each topic by reference; a copy would never match.
        if (&topic != topics.begin())
            canvas.stroke(line({-250, -34}, {250, -34}), {kSand.dark, 0.45}, 2.5, {2, 9});
        topic.explain(canvas);
    }
}

}  // namespace

void addHelpPages(Sheet& sheet) {
    // The first is shown at the first chain goal, the second at the first combo goal.
    sheet.draw("chanllenge_help_1.png", kScreen, kScreen, [](Canvas& canvas) {
        // Each top leaves room for the topic before it. The first one's callouts end at -428 + 207
        // = -221, and the rule above the second is at -162 - 34 = -196.
        drawPage(canvas, "Goals & Chains",
                 {{-428, explainTheBar}, {-162, explainColors}, {54, explainChains}});
    });
    sheet.draw("chanllenge_help_2.png", kScreen, kScreen, [](Canvas& canvas) {
        drawPage(canvas, "Combos & Limits",
                 {{-428, explainCombos}, {-66, explainLimits}, {226, explainStars}});
    });
}

}  // namespace assets::screens
