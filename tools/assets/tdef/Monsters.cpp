// The six raiders, who are after the turtle's eggs. They face the player whichever way they walk.

#include "assets/tdef/Jobs.h"
#include "assets/tdef/Parts.h"

namespace assets::tdef {
namespace {

constexpr Tones kJelly{0xFFC4F0, 0xE454C0, 0x74186C};
constexpr Tones kUrchin{0xB488FF, 0x6434C8, 0x2C1468};
constexpr Tones kOctopus{0xFFA070, 0xEE4630, 0x80161C};
constexpr Tones kHermit{0x78E4FF, 0x1C88E4, 0x0C3480};
constexpr Tones kRat{0xB4B0CC, 0x74709C, 0x2C2848};
constexpr Tones kMouse{0xFFFFFF, 0xD4CCDC, 0x54486C};
constexpr Tones kPaw{0xFFD0CC, 0xF88CA0, 0x84304C};
constexpr Color kMouth = 0x4C0C2C;

// Three strokes on one spine, widest first. The dark one is 2.4 wider, which leaves an outline of
// 1.2 on either side; the highlight is shifted up and to the left. A width of 4.6 gives strokes of
// 7, 4.6 and 1.84.
void drawLimb(Canvas& canvas, const Path& spine, const Tones& tones, double width) {
    canvas.stroke(spine, tones.dark, width + 2.4);
    canvas.stroke(spine, tones.base, width);
    canvas.stroke(spine.moved({-width / 8, -width / 6}), {tones.light, 0.8}, width * 0.4);
}

/// An eye under a lid that slants down by `slant` toward the right.
void drawScowlingEye(Canvas& canvas, Point centre, double radius, double slant, const Tones& skin,
                     double glance) {
    // The pupil sits 0.16 of a radius below the centre, and a glance of 1 moves it 0.18 of a
    // radius sideways.
    drawEye(canvas, centre, radius, Point(glance * 0.18, 0.16) * radius, skin.dark);
    // From here on one unit is the eye's radius and the slant is the horizontal, so the lid fits
    // an eye of any size.
    const auto placed = canvas.at(centre, slant, radius);
    {
        // The inner block ends the clip before the lid's edge is stroked. At that height the
        // circle is only about 0.98 wide to each side, and the edge is meant to stick out to 1.1.
        const auto clipped = canvas.clip(circle({}, 1.1));
        canvas.fill(rectangle({-2, -2, 4, 1.5}), mix(skin.light, skin.base, 0.75));
    }
    canvas.stroke(line({-1.1, -0.5}, {1.1, -0.5}), skin.dark, std::min(0.34, 2.4 / radius));
}

// The slant changes sign with the side: the left lid falls toward the right and the right lid
// toward the left, so both point down at the nose.
void drawScowl(Canvas& canvas, Point between, double apart, double radius, const Tones& skin, double glance) {
    for (const double side : {-1.0, 1.0}) {
        drawScowlingEye(canvas, between + Point(side * apart, 0), radius, -side * 0.38, skin, glance);
    }
}

// Drawn on a grid 20 wide and scaled to `width`. The tongue and the fangs overshoot the mouth on
// purpose, and the clip trims them to the curve of the lip.
void drawFangs(Canvas& canvas, Point centre, double width) {
    const auto placed = canvas.at(centre, 0, width / 20);
    const Path mouth("M-10 -1 Q0 2 10 -1 Q8 8 0 8 Q-8 8 -10 -1 Z");
    outlined(canvas, mouth, kMouth, kMouth, 0.8);
    const auto clipped = canvas.clip(mouth);
    canvas.fill(ellipse({0, 8}, 5, 3.2), 0xFF7890);
    canvas.fill(Path("M-8 -2 L-5 5 L-2 -1 Z M8 -2 L2 -1 L5 5 Z"), kWhite);
}

// Cutting off the negative half of the swing keeps one foot on the ground while the other rises.
// At a full lift a foot of size 6.5 goes up 4.55 and tilts by 0.4.
void drawFeet(Canvas& canvas, double level, double apart, double size, const Tones& tones, double phase) {
    for (const double side : {-1.0, 1.0}) {
        const double lift = std::max(0.0, side * swing(phase));
        solid(canvas,
              ellipse({side * apart, level - size * 0.7 * lift}, size, size * 0.58, -side * 0.4 * lift),
              tones, {.outline = 1.2, .bevel = 1.5});
    }
}

// The shadow is painted before the floating transform and so stays put while the body rises and
// sinks. The arms come before the pulse, which stretches only the bell, frill and face.
void drawJelly(Canvas& canvas, double phase) {
    drawGroundShadow(canvas, {0, 34}, 22);
    const auto floating = canvas.at({0, -3 + 2.5 * swing(phase)});
    // The outer arms go first, so the middle one ends up in front.
    for (const int arm : {-2, 2, -1, 1, 0}) {
        const Points spine = sample(12, [&](double share) {
            // The sway grows with `share`, so an arm is fixed at its root and swings most at its
            // tip. The middle arm hangs down to 33, the outermost only to 29.
            return Point(arm * (9 + 2 * share) + 4 * share * swing(phase, share + arm * 0.15),
                         6 + share * (27 - 2 * std::abs(arm)));
        });
        // The remainder of -1 is -1, which still counts as true, so the odd arms are violet on
        // both sides.
        drawLimb(canvas, polyline(spine), arm % 2 ? palette::kViolet : kJelly, 4.6);
    }
    // The bell widens as it flattens, which keeps its area nearly the same: 1.05 * 0.96 is about
    // 1.01.
    const auto pulsing = canvas.stretch(1 + 0.05 * swing(phase, 0.2), 1 - 0.04 * swing(phase, 0.2));
    Path frill;
    // The square term lifts the outer lobes along the bell's rim: the middle one is at height 13,
    // the last at 8.95. The bell is painted over them and leaves only their lower edges in view.
    for (int lobe = -3; lobe <= 3; ++lobe) frill += circle({lobe * 8.8, 13 - lobe * lobe * 0.45}, 6);
    solid(canvas, frill, {0xFFE4FA, 0xF890DC, kJelly.dark}, {.outline = 1.3, .bevel = 2});
    solid(canvas, Path("M0 -35 C20 -35 31 -17 31 4 C20 14 -20 14 -31 4 C-31 -17 -20 -35 0 -35 Z"), kJelly,
          {.bevel = 4});
    canvas.fill(
        circle({22, -8}, 3.4) + circle({18, -20}, 2.4) + circle({-23, -3}, 2.8) + circle({24, 0}, 1.6),
        {kWhite, 0.45});
    glint(canvas, {-16, -24}, 6);
    drawScowlingEye(canvas, {0, -13}, 13, 0.08, kJelly, swing(phase));
    drawFangs(canvas, {0, 4}, 16);
}

// The feet are drawn outside the waddling transform, so they step on the ground while the body
// hops and rolls above them. Taking the absolute swing gives a hop for each foot, two to a roll.
void drawUrchin(Canvas& canvas, double phase) {
    drawGroundShadow(canvas, {0, 25}, 17);
    drawFeet(canvas, 23, 9, 6.5, palette::kOrange, phase);
    const auto waddling = canvas.at({0, -2 - 2 * std::abs(swing(phase))}, 0.14 * swing(phase));
    solid(canvas, star({}, 29, 12, 0.6, 0.12), {0xE0B8FF, 0x8044DC, kUrchin.dark},
          {.outline = 1.3, .bevel = 1.5});
    solid(canvas, circle({}, 18.5), kUrchin, {.outline = 1, .bevel = 3});
    glint(canvas, {-10, -11}, 3.5);
    drawScowlingEye(canvas, {0, -3}, 9, -0.15, kUrchin, -swing(phase));
    drawFangs(canvas, {0, 9.5}, 13);
}

void drawOctopus(Canvas& canvas, double phase) {
    drawGroundShadow(canvas, {0, 29}, 27);
    for (const int arm : {3, 2, 1}) {
        for (const double side : {-1.0, 1.0}) {
            // The offset differs for each arm and side, so no two arms curl in step.
            const double curl = swing(phase, arm * 0.3 + side * 0.25);
            // With no curl, the outermost right arm runs from (12, 4) through an elbow at (25,
            // 19.5) to a tip at (35, 10). The tip is measured from the elbow and so carries the
            // elbow's movement as well as its own.
            const Point elbow(side * (arm * 9 - 2), 33 - arm * 4.5 + 1.5 * curl);
            const Point tip = elbow + Point(side * (7 + arm), -2 - arm * 2.5 + 4 * curl);
            const Points spine = resampled(spline({{side * arm * 4, 4}, elbow, tip}).flattened(), 1.5);
            // The arm narrows from 12 at the body to 3.5 at the tip.
            solid(canvas, taperedStroke(spine, [](double share) { return 12 - 8.5 * share; }), kOctopus,
                  {.outline = 1.3, .bevel = 2});
            canvas.fill(circle(elbow + Point(0, 1), 1.5) + circle(mix(elbow, tip, 0.55) + Point(0, 1.5), 1.1),
                        0xFFE4C8);
        }
    }
    // Set after the arms, so that head and face bob while the arms keep their own motion. The bob
    // runs at twice the rate of the roll.
    const auto bobbing = canvas.at({0, 1.5 * swing(2 * phase)}, 0.06 * swing(phase));
    solid(canvas,
          Path("M0 -35 C17 -35 25 -22 23 -9 C22 -2 22 2 21 7 C18 19 -18 19 -21 7 C-22 2 -22 -2 -23 -9 "
               "C-25 -22 -17 -35 0 -35 Z"),
          kOctopus, {.bevel = 4});
    canvas.fill(circle({9, -26}, 3.6) + circle({15, -19}, 2.3) + circle({2, -21}, 2), {kOctopus.dark, 0.25});
    glint(canvas, {-11, -26}, 5.5);
    drawScowl(canvas, {0, -5}, 9.5, 7, kOctopus, swing(phase));
    drawFangs(canvas, {0, 6.5}, 15);
}

void drawHermitCrab(Canvas& canvas, double phase) {
    drawGroundShadow(canvas, {0, 26}, 24);
    for (const double side : {-1.0, 1.0}) {
        for (const int leg : {0, 1}) {
            const double lift = 4 * std::max(0.0, swing(phase, leg * 0.5 + side * 0.25));
            // The foot is placed relative to the knee, so a lift raises the whole lower leg. At
            // rest the front knee and foot are at heights 19 and 27, the outer ones at 15 and 25.
            const Point knee(side * (16 + leg * 7), 19 - leg * 4 - lift);
            drawLimb(canvas, polyline({{side * 6, 14}, knee, knee + Point(side * 1.5, 8 + leg * 2)}), kHermit,
                     3.4);
        }
    }
    const auto scuttling = canvas.at({0, swing(2 * phase)}, 0.07 * swing(phase));
    // The shell is built from its small tip down to its large opening, so each whorl covers the
    // foot of the one above. The radii shrink from 23 by 16 to 5.6 by 4.3.
    for (int whorl = 3; whorl >= 0; --whorl) {
        const Path coil = ellipse({whorl * 3.6, -4 - whorl * 8.0}, 23 - whorl * 5.8, 16 - whorl * 3.9, 0.3);
        solid(canvas, coil, whorl % 2 ? palette::kOrange : Tones{kWhite, 0xFFD898, 0x94400A}, {1.3, 2.5});
    }
    glint(canvas, {-13, -13}, 4);
    solid(canvas, ellipse({0, 11}, 17, 11), kHermit, {.shadow = 1});
    drawScowl(canvas, {0, 1}, 7.5, 6, kHermit, swing(phase));
    drawFangs(canvas, {0, 12}, 13);
    for (const double side : {-1.0, 1.0}) {
        // The mirror has to come before the move to x = 23, or both claws would land on the right.
        // The `side` in the height makes one claw rise as the other sinks.
        const auto mirrored = canvas.stretch(side, 1);
        const auto raised = canvas.at({23, 9 + 2.5 * side * swing(phase)}, 0.35);
        solid(canvas, Path("M0 4 C-10 2 -10 -11 -4 -16 L0 -6 L4 -17 C12 -11 10 3 0 4 Z"), kHermit, {1.3, 2});
    }
}

/// A rodent about 60 px high, bareheaded. The caller dresses it.
void drawRodent(Canvas& canvas, const Tones& fur, const Tones& shirt, double phase) {
    // The tail starts inside the body's ellipse, which is painted later and hides its root. Only
    // its last point sways.
    drawLimb(canvas, Path().moveTo({8, 19}).curveTo({30, 24}, {18, 6}, {26 + 2 * swing(phase), 1}), kPaw,
             2.4);
    drawFeet(canvas, 25, 7.5, 5.5, kPaw, phase);
    const Path body = ellipse({0, 12}, 14, 12);
    // The body gets no bevel of its own. Its shading is the inner shadow below, which follows the
    // stripes so that it darkens them too.
    solid(canvas, body, {kWhite, 0xE8E4F0, shirt.dark}, {.outline = 1.2, .bevel = 0});
    {
        const auto clipped = canvas.clip(body);
        canvas.stroke(Path("M-15 8 Q0 14 15 8 M-15 14.5 Q0 20.5 15 14.5 M-15 21 Q0 27 15 21"), shirt.base,
                      3.4);
        canvas.innerShadow(body, {shirt.dark, 0.45}, {2, {-1.5, -2}});
    }
    for (const double side : {-1.0, 1.0}) {
        // The paws move up and down in opposition. The rat captain's sword repeats this formula,
        // so change both together.
        solid(canvas, circle({side * 15, 12 + side * 3 * swing(phase)}, 3.6), kPaw, {1.1, 1});
        solid(canvas, circle({side * 16, -17}, 9.5), fur, {1.2, 1.5});
        hollow(canvas, circle({side * 16, -17}, 6), kPaw, 1.5);
    }
    solid(canvas,
          Path("M0 -21 C11 -21 17 -13 18 -4 C17 4 7 9 0 9 C-7 9 -17 4 -18 -4 C-17 -13 -11 -21 0 -21 Z"), fur,
          {1.2, 2.5, 1.2});
    drawScowl(canvas, {0, -7}, 7, 4.6, fur, swing(phase));
    // The teeth come before the muzzle, which overlaps their upper part and makes them seem to
    // grow from under it.
    outlined(canvas, roundedRect({-3, 3, 6, 6}, 1.3), kWhite, fur.dark, 0.8);
    canvas.stroke(line({0, 3}, {0, 9}), fur.dark, 0.7);
    solid(canvas, ellipse({-3.4, 2}, 4.6, 3) + ellipse({3.4, 2}, 4.6, 3), kMouse, {0.7, 0});
    drawBall(canvas, {0, -0.4}, 2.2, palette::kPink);
    const Path whiskers("M8 1 L22 -1 M8 3 L21 5");
    canvas.stroke(whiskers + whiskers.mirrored(), fur.dark, 0.8);
}

void drawDeckMouse(Canvas& canvas, double phase) {
    drawGroundShadow(canvas, {0, 26}, 16);
    const auto running = canvas.at({0, -2.5 * std::abs(swing(phase))}, 0.08 * swing(phase));
    drawRodent(canvas, kMouse, palette::kBlue, phase);
    // The cap is placed in the rodent's own coordinates and under the same transform, so it stays
    // on the head as the mouse runs.
    solid(canvas, Path("M-16 -12 C-14 -27 14 -27 16 -12 Q0 -17 -16 -12 Z M15 -13 L24 -11 L20 -5 Z"),
          palette::kRed, {1.1, 1.5});
    canvas.fill(circle({-8, -17.5}, 1.4) + circle({0, -20}, 1.4) + circle({8, -17.5}, 1.4), kWhite);
}

void drawRatCaptain(Canvas& canvas, double phase) {
    drawGroundShadow(canvas, {0, 38}, 24);
    // The enlarged rodent's feet, at level 25, land at 25 * 1.34 + 4 = 37.5, just on the shadow at
    // 38. A new scale needs a new offset.
    const auto swaggering = canvas.at({0, 4 - 1.5 * std::abs(swing(phase))}, 0.07 * swing(phase), 1.34);
    {
        // The sword follows the left paw's height, 12 - 3 * swing, and is painted first so that
        // the paw closes over its grip.
        const auto held = canvas.at({-16, 12 - 3 * swing(phase)}, -0.45);
        solid(canvas, Path("M-1.5 -3 C-4 -10 -5 -17 0 -25 C4 -18 3 -10 1.5 -3 Z"),
              {kWhite, 0xB4C4DC, kIron.dark}, {0.9, 1});
        solid(canvas, pill({-5, -5.5, 10, 3}), palette::kGold, {0.8, 0});
    }
    drawRodent(canvas, kRat, palette::kRed, phase);
    canvas.stroke(line({-4, -17}, {17, -3}), kIron.dark, 1.5);
    // Centred almost exactly on the right eye that drawRodent has painted at (7, -7), and large
    // enough to hide its radius of 4.6.
    solid(canvas, ellipse({7.2, -7}, 5.6, 5.4), kIron, {0.8, 1});
    const Path hat(
        "M-25 -16 C-20 -23 -15 -22 -12 -28 C-7 -35 7 -35 12 -28 C15 -22 20 -23 25 -16 "
        "C16 -12 9 -17 0 -15 C-9 -17 -16 -12 -25 -16 Z");
    canvas.stroke(hat, kIron.dark, 4);
    solid(canvas, hat, {0x50508C, 0x24244C, palette::kGold.base}, {1.1, 0});
    canvas.stroke(Path("M-6 -26 L6 -19 M6 -26 L-6 -19"), 0xE4E0F0, 1.3);
    canvas.fill(circle({0, -25}, 3.8) + roundedRect({-2.2, -23, 4.4, 4}, 1), kWhite);
    canvas.fill(circle({-1.5, -24.8}, 1) + circle({1.5, -24.8}, 1), kIron.dark);
}

/// The game stretches both to the monster's hit points, and lays the frame over the bar.
void makeHealthBar() {
    savePicture("Monster/hp_bar.png", render(80, 8, [](Canvas& canvas) {
                    canvas.paint(vertical(0, 8, {0xF0FFB4, 0x8CF03C, palette::kGreen.base}));
                }));
    savePicture("Monster/hp_frame.png", render(82, 10, [](Canvas& canvas) {
                    // Inset by half the stroke, so its outer edge falls exactly on the picture's
                    // border: 0.8 + 80.4 + 0.8 = 82. The picture is one pixel larger than the bar
                    // on each side.
                    const Path frame = roundedRect({0.8, 0.8, 80.4, 8.4}, 2);
                    canvas.fill(frame, {kWhite, 0.22});
                    canvas.stroke(frame, palette::kShadow, 1.6);
                }));
}

}  // namespace

// Pairs each key of the monster table with its drawing and saves one flipbook for each.
void makeMonsters() {
    // The frame is what shots hit. A body that filled it would hide the next monster in the file.
    constexpr double kShareOfFrame = 0.86;
    constexpr std::pair<const char*, Animated> kMonsters[] = {
        {"big_eye", drawJelly},       {"small_eye", drawUrchin},     {"many_legs", drawOctopus},
        {"few_legs", drawHermitCrab}, {"big_mouse", drawRatCaptain}, {"small_mouse", drawDeckMouse},
    };
    const Json::Value table = readJson("Info/monster_file.json");
    for (const auto& [key, drawing] : kMonsters) {
        const Json::Value& row = table[key];
        // The table's columns are read by position, so a change in their order must be made here
        // too.
        saveFlipbook({row[8].asString(), numberIn(row[3]), numberIn(row[1]), numberIn(row[2])},
                     [draw = drawing](Canvas& canvas, double phase) {
                         // The scale holds until the lambda returns, and so shrinks the shadow
                         // along with the monster. The captain ends up at 1.34 * 0.86, about 1.15.
                         const auto slimmed = canvas.at({}, 0, kShareOfFrame);
                         draw(canvas, phase);
                     });
    }
    makeHealthBar();
}

}  // namespace assets::tdef
