/*
 * Draws the small icons for goals, birds, medals and speeds, and puts them on a sheet under the
 * file names the game loads. The drawing functions paint round a given point or the origin, and
 * the adding functions choose names, boxes and arguments for them. The goal tags share one box, so
 * chain and combo icons line up when shown together.
 */
#include "assets/screens/Badges.h"

#include "assets/props/Props.h"

namespace assets::screens {
namespace {

using namespace palette;

// The length that the first name below stands for. The names must follow on without a gap, because
// the length is counted up alongside them.
constexpr int kShortestChain = 2;
constexpr std::string_view kChainLengths[] = {"two", "three", "four", "five", "six", "seven"};

/// Goal icons stand a little above their place, to clear the count beneath.
constexpr Box kGoalTag = Box::around({0, -3}, 68, 23);

void drawMedal(Canvas& canvas, int place, const Tones& metal) {
    // The two ribbon tails are the same shape turned 0.95 radians to either side. They come first
    // so that the medal covers their upper ends.
    for (const double side : {-1.0, 1.0}) {
        solid(canvas, Path("M-8 0 H8 V34 L0 28 L-8 34 Z").placed({}, side * 0.95), kPink,
              {.outline = 1.2, .bevel = 1.5});
    }
    solid(canvas, star({0, -1}, 25, 14, 0.86, 0.4), metal, {.bevel = 2, .shadow = 1.5});
    hollow(canvas, circle({0, -1}, 17.5), metal, 1.5);
    drawText(canvas, std::to_string(place), {0, -2}, labelStyle(28, metal.dark));
    sparkle(canvas, {-14, -16}, 6);
}

}  // namespace

void drawChainIcon(Canvas& canvas, int length) {
    solid(canvas, pill(kGoalTag), kBlue, {.outline = 1.2, .bevel = 2});
    const Path link = pill(Box::around({}, 16, 9));
    const Path links = link.placed({-19, -1.5}, -0.3) + link.placed({-8, -4.5}, -0.3);
    // Both links are stroked as one path, dark and then white. The white leaves a dark rim of 1.4
    // on either side, and no link's dark edge cuts across the other's white.
    canvas.stroke(links, kBlue.dark, 5.4);
    canvas.stroke(links, kWhite, 2.6);
    drawText(canvas, "x" + std::to_string(length), {16, -4}, labelStyle(21, kBlue.dark));
}

void drawComboIcon(Canvas& canvas) {
    solid(canvas, pill(kGoalTag), kPink, {.outline = 1.2, .bevel = 2});
    drawText(canvas, "Combo", {0, -4}, labelStyle(18, kPink.dark));
}

// `scale` has to be applied to the stroke widths as well, since placing the path resizes its shape
// alone. At 0.75 the white stroke is 4.5 wide, and half of it shows round the tick.
void drawCheck(Canvas& canvas, Point centre, double scale) {
    const Path tick = iconPath(Icon::Check).placed(centre, 0, 0.62 * scale);
    canvas.stroke(tick, kWhite, 6 * scale);
    solid(canvas, tick, kGreen, {.outline = 1.3 * scale, .bevel = 1.5});
}

void drawBirdIcon(Canvas& canvas, Point centre, int kind) {
    const Path disc = circle(centre, 21);
    // The disc takes a pale tint of the bird's own plumage, so the kinds differ in background too.
    solid(canvas, disc, {kWhite, lighter(birdPlumage(kind).base, 0.55), kNavy}, {.bevel = 2, .shadow = 1.5});
    drawBird(canvas, centre + Point(0, 1), 0.43, kind, {.sweep = 0.3, .spread = 0.85});
}

void addGoalIcons(Sheet& sheet) {
    int length = kShortestChain;
    for (const std::string_view name : kChainLengths) {
        // "two_chain.png" shows x2, and so on up to "seven_chain.png" with x7. `length` is copied
        // into the drawing because the loop goes on to change it.
        sheet.draw(std::string(name) + "_chain.png", 76, 36,
                   [length](Canvas& canvas) { drawChainIcon(canvas, length); });
        ++length;
    }
    sheet.draw("combos.png", 76, 36, drawComboIcon);
    sheet.draw("check_icon.png", 76, 60, [](Canvas& canvas) { drawCheck(canvas, {20, -15}, 0.75); });
}

void addBirdIcons(Sheet& sheet) {
    for (int kind = 0; kind < kBirdKinds; ++kind) {
        // The first box is what the game lays out and the second is how far the picture reaches.
        // The disc with its edge and shadow is wider than 46, so it needs the larger one. The cast
        // turns the sum back into a letter: kind 0 gives "bird_a.png".
        sheet.draw(std::string("bird_") + static_cast<char>('a' + kind) + ".png", Box::around({}, 46, 46),
                   Box::around({}, 72, 72), [kind](Canvas& canvas) { drawBirdIcon(canvas, {}, kind); });
    }
}

void addPlaceMedals(Sheet& sheet) {
    constexpr std::pair<const char*, Tones> kMedals[] = {{"top_one.png", kGold},
                                                         {"top_two.png", {kWhite, 0xA8B8D4, 0x445478}},
                                                         {"top_three.png", {0xFFC090, 0xC87038, 0x64280C}}};
    int place = 0;
    for (const auto& medal : kMedals) {
        // Counted up before drawing, so the medals read 1, 2 and 3 in the order of the table.
        ++place;
        sheet.draw(medal.first, 76, 60, [&](Canvas& canvas) { drawMedal(canvas, place, medal.second); });
    }
}

void addTallyStar(Sheet& sheet) {
    sheet.draw("star.png", 48, 48, [](Canvas& canvas) { drawGoldStar(canvas, {0, 1}, 18); });
}

void addSpeedWords(Sheet& sheet) {
    // Added as finished pictures, so their size comes from the rendered text and no box is given.
    sheet.add("standard_speed.png", renderText("Normal speed", headlineStyle(60, kBlue)));
    sheet.add("standard_speedx2.png", renderText("Double speed!", headlineStyle(60, kOrange)));
}

}  // namespace assets::screens
