/*
 * Draws nine animated towers and writes them out as flipbooks. A drawing function takes a canvas
 * and a phase, paints from back to front starting with the footing, and gets its motion from the
 * phase alone, so no state passes from one frame to the next. The last function walks the list of
 * towers, finds the row for a key in a table and hands the row's values and the drawing function
 * to the flipbook writer. Heights are negative, since y grows downwards from the centre of the
 * base.
 */
#include "assets/tdef/Towers.h"

#include "assets/tdef/Jobs.h"
#include "assets/tdef/Parts.h"

namespace assets::tdef {
namespace {

constexpr Tones kMarble{kWhite, 0xD4CCEC, 0x4C4078};
constexpr Tones kBasalt{0xA08898, 0x5C4460, 0x281830};
constexpr Tones kBrick{0xF89868, 0xC44C30, 0x5C1C14};
constexpr Tones kTimber{0xE8B068, 0xB06C30, 0x4E2810};
constexpr Tones kWater{0xD4FCFF, 0x2CB8EC, 0x0C549C};

/// The round footing of every tower; it covers the sign on the base.
void drawFooting(Canvas& canvas, const Tones& tones) {
    canvas.softFill(ellipse({6, 7}, 29, 15), {palette::kShadow, 0.4}, {2.5});
    drawMasonry(canvas, {-5, 5, 27, 28}, tones, 1);
}

/// Arcs of sound that travel from `source` in a direction.
void drawSoundWaves(Canvas& canvas, Point source, double direction, Color color, double phase) {
    for (int wave = 0; wave < 2; ++wave) {
        // The second wave runs half a cycle from the first. At age 0.5 a wave has radius 19.5 and
        // opacity 0.75; at age 1 it has faded out entirely, so its jump back to the source goes
        // unnoticed.
        const double age = staggered(phase, wave, 2);
        const Path front = arc(source, 12 + 15 * age, direction - 0.6, direction + 0.6);
        // The dark stroke is 2 wider than the light one laid over it, which leaves an outline of 1
        // on either side.
        canvas.stroke(front, {darker(color, 0.5), 1 - age * age}, 4.4);
        canvas.stroke(front, {lighter(color, 0.6), 1 - age * age}, 2.4);
    }
}

void drawPearlSpire(Canvas& canvas, double phase) {
    drawFooting(canvas, palette::kViolet);
    drawMasonry(canvas, {-26, -6, 13, 17}, kMarble, 2);
    drawDrum(canvas, {-31, -26, 19, 16}, palette::kGold);
    drawShell(canvas, {0, -47}, 24, 0, 0xC498FF);
    // The shell is already painted, so the pearl lies in front of it. The pearl and its glow share
    // one swing: with swing at 1 the pearl is at y -41.5 and the glow at 0.95.
    const Point pearl(0, -44 + 2.5 * swing(phase));
    glow(canvas, pearl, 26, {0xFFC8FF, 0.75 + 0.2 * swing(phase)});
    drawBall(canvas, pearl, 10.5, {kWhite, 0xFFB4EC, 0x84308C});
    sparkle(canvas, pearl + Point(10, -10), 5 + 3 * swing(phase, 0.3));
}

void drawFrostSpire(Canvas& canvas, double phase) {
    drawFooting(canvas, palette::kBlue);
    drawMasonry(canvas, {-20, -6, 16, 19}, {kWhite, 0xB4E0F8, kIce.dark}, 2);
    glow(canvas, {0, -44}, 34, {0x9CF0FF, 0.7 + 0.25 * swing(phase)});
    // The crystals overlap in drawing order: a leaning pair behind, the tall one in the middle,
    // then a short pair in front at the foot.
    for (const double side : {-1.0, 1.0}) drawCrystal(canvas, {side * 7, -20}, 32, side * 0.55);
    drawCrystal(canvas, {0, -19 + 1.5 * swing(phase)}, 52, 0);
    for (const double side : {-1.0, 1.0}) drawCrystal(canvas, {side * 18, 0}, 18, side * 0.45);
    for (int flake = 0; flake < 3; ++flake) {
        const double age = staggered(phase, flake, 3);
        // A flake falls from y -64 to -38. The sine makes it grow from 0.5 to 5.5 halfway down and
        // shrink again, so it neither appears nor vanishes abruptly.
        sparkle(canvas, {-22 + flake * 21.0, -64 + 26 * age}, 0.5 + 5 * std::sin(kPi * age));
    }
}

void drawLighthouse(Canvas& canvas, double phase) {
    drawFooting(canvas, palette::kViolet);
    const Drum shaft{-36, -5, 13, 19};
    drawDrumSide(canvas, shaft, kMarble);
    // The red bands are slices of the shaft itself, so they follow its taper; a change to the
    // shaft carries over to them.
    for (const double top : {-36.0, -20.0}) drawDrumSide(canvas, shaft.slice(top, top + 8), palette::kRed);
    solid(canvas, Path("M-4 3 V-4 C-4 -9 4 -9 4 -4 V3 Z"), palette::kNight, {1, 0});
    drawDrum(canvas, {-41, -37, 18, 16}, kIron);
    drawDrum(canvas, {-56, -42, 10, 10}, {kWhite, 0xFFE040, 0x8C5C10});
    const Point lamp(0, -46);
    for (const double side : {-1.0, 1.0}) {
        // The side cancels out of the swing term, so both tips shift the same way. With swing at 1
        // the right beam reaches 50 and the left one 22, which looks like a lamp turning.
        const double reach = side * (36 + 14 * side * swing(phase));
        canvas.fill(polygon({lamp, lamp + Point(reach, -13), lamp + Point(reach, 13)}),
                    linear(lamp, lamp + Point(reach, 0), {kWhite, {0xFFF070, 0.7}, {0xFFF070, 0.0}}));
    }
    drawDrumSide(canvas, {-69, -58, 1, 14}, palette::kRed);
    drawBall(canvas, {0, -70}, 3, palette::kGold);
    sparkle(canvas, lamp, 9 + 3 * swing(2 * phase));
}

/// A barrel that pivots at `pivot` and leans from upright by `angle`.
void drawBarrel(Canvas& canvas, Point pivot, double angle, double scale, const Tones& metal,
                const Tones& bands) {
    // The placement lasts as long as this variable lives, so it has to be kept although nothing
    // reads it. Everything below is measured from the pivot, with the barrel pointing up.
    const auto placed = canvas.at(pivot, angle, scale);
    drawBall(canvas, {}, 14.5, metal);
    const Drum tube{-28, -3, 11.5, 14};
    drawDrumSide(canvas, tube, metal);
    drawDrumSide(canvas, {-11, -7, 14, 14.5}, bands);
    drawDrum(canvas, {-32, -26, 14.5, 14}, bands);
    hollow(canvas, ellipse({0, -32}, 10, 4.4), {0x40304C, 0x140C20, kBlack}, 1.5);
}

void drawCoconutCannon(Canvas& canvas, double phase) {
    drawFooting(canvas, kTimber);
    drawBarrel(canvas, {-3, -18}, 0.42 + 0.07 * swing(phase), 1, kIron, palette::kGold);
    const Point hub(-7, -7);
    Path spokes;
    // The spokes reach 9 from the hub while the rim starts at 8, so the rim, painted later, hides
    // their ends.
    for (int spoke = 0; spoke < 6; ++spoke) spokes += line(hub, hub + polar(9, spoke * kTurn / 6));
    canvas.stroke(spokes, kTimber.dark, 4);
    canvas.stroke(spokes, kTimber.light, 2);
    // The inner circle runs the opposite way, so that the two outlines cancel inside it and the
    // wheel stays open between the spokes.
    solid(canvas, circle(hub, 12) + circle(hub, 8).reversed(), kTimber, {1.2, 1, 1});
    drawBall(canvas, hub, 3, palette::kGold);
    for (const Point nut : {Point(13, 0), Point(23, -3), Point(18, -10)})
        drawCoconut(canvas, nut, 5.5, nut.x);
}

void drawFireCannon(Canvas& canvas, double phase) {
    drawFooting(canvas, kTimber);
    for (const double side : {-1.0, 1.0}) {
        const double lean = side * 0.4;
        // The side flips the sign of the swing, so one barrel rises while the other sinks: at
        // swing 1 the left one is at -24.5 and the right one at -21.5.
        const Point pivot(side * 9, -23 + side * 1.5 * swing(phase));
        drawBarrel(canvas, pivot, lean, 0.82, palette::kGold, palette::kRed);
        // The muzzle is 32 along a barrel scaled by 0.82, about 26 from the pivot. An offset of
        // 25, turned by the same lean, keeps the flame's foot just inside it. The phase shift
        // stops the two flames from flickering in step.
        drawFlame(canvas, pivot + Point(0, -25).turned(lean), 21, phase + side * 0.2);
    }
    // Painted after the barrels so that the wall hides their lower ends.
    drawMasonry(canvas, {-19, -4, 20, 22}, kBrick, 2);
    outlined(canvas, Path("M-8 5 V-3 C-8 -12 8 -12 8 -3 V5 Z"), 0x3C1010, kBrick.dark, 1);
    drawFlame(canvas, {0, 5}, 14, phase);
    drawBall(canvas, {0, -21}, 6, palette::kGold);
}

void drawVolcano(Canvas& canvas, double phase) {
    drawFooting(canvas, kTimber);
    solid(canvas, Path("M-14 -42 H14 C16 -26 21 -13 27 -4 C20 9 -20 9 -27 -4 C-21 -13 -16 -26 -14 -42 Z"),
          kBasalt, {.bevel = 4, .highlight = 0.3});
    canvas.stroke(Path("M-11 -24 L-16 -8 L-13 0 M14 -20 L15 -10 L20 -3 M3 -12 L1 3"), {kBasalt.dark, 0.6},
                  1.3);
    glow(canvas, {0, -42}, 32, {0xFF9C30, 0.65 + 0.25 * swing(phase)});
    const Path lava = Path(
        "M-15 -42 C-15 -50 15 -50 15 -42 L16 -29 C16 -24 10 -24 10 -29 C10 -34 5 -34 5 -29 L5 -15 "
        "C5 -9 -2 -9 -2 -15 L-3 -30 C-3 -34 -8 -34 -8 -30 C-9 -22 -16 -22 -16 -29 Z");
    solid(canvas, lava, kLava, {1.1, 1.5});
    canvas.fill(ellipse({0, -42}, 10.5, 3.8), radial({0, -42}, 11, {kWhite, 0xFFE040, 0xFF8420}));
    for (int puff = 0; puff < 2; ++puff) {
        const double age = staggered(phase, puff, 2);
        // Smoke and stone of one turn go to opposite sides: for puff 0 the smoke drifts left and
        // the stone flies right. The smoke widens from 4 to 11 as it fades out.
        drawPuff(canvas, {8 * age * (puff ? 1 : -1), -49 - 18 * age}, 4 + 7 * age, 1 - age * age);
        // The product age * (1 - age) makes a parabola: the stone leaves at y -45, peaks at -58.75
        // at age 0.5 and comes back to -45.
        drawBall(canvas, {(puff ? -22 : 22) * age, -45 - 55 * age * (1 - age)}, 2.8 - age, kLava);
    }
}

void drawConchHorn(Canvas& canvas, double phase) {
    constexpr Tones kConch{0xFFFAEC, 0xFFC890, 0x8C4424};
    drawFooting(canvas, palette::kGreen);
    for (const double top : {-16.0, -27.0}) drawDrum(canvas, {top, top + 11, 7, 6}, kTimber);
    // From here on x runs along the tilted horn, and its pulse comes twice per cycle. A whole
    // multiple of the phase lets the flipbook loop without a jump.
    const auto blowing = canvas.at({-2, -36}, -0.4, 1 + 0.05 * swing(2 * phase));
    // The whorls overlap from the tip towards the mouth, with half heights of 3.5, 7.1, 10.7 and
    // 14.3; the last one meets the body, whose narrow end is 14 high on either side.
    for (int whorl = 0; whorl < 4; ++whorl) {
        solid(canvas, ellipse({-26 + whorl * 7.5, 0}, 4.5 + whorl * 1.6, 3.5 + whorl * 3.6),
              whorl % 2 ? kConch : palette::kOrange, {1.2, 2});
    }
    solid(canvas,
          Path("M-3 -14 L-1 -21 L4 -15 C9 -15 12 -18 15 -20 V20 C10 15 4 14 -3 14 C-7 6 -7 -6 -3 -14 Z"),
          kConch, {1.2, 2.5});
    solid(canvas, ellipse({15, 0}, 9, 20), {0xFFE8E4, 0xFFA4B4, kConch.dark}, {1.2, 1.5});
    hollow(canvas, ellipse({16, 0}, 5.5, 14), {0xFF84A0, 0xB83060, 0x500C30}, 3);
    // Drawn while the horn's placement still holds, so direction 0 means along the horn and the
    // waves tilt and pulse with it.
    drawSoundWaves(canvas, {16, 0}, 0, palette::kGreen.light, phase);
}

void drawTikiDrum(Canvas& canvas, double phase) {
    drawFooting(canvas, palette::kGreen);
    for (int leaf = -2; leaf <= 2; ++leaf) {
        const Path blade("M0 0 C-9 -10 -6 -22 0 -29 C6 -22 9 -10 0 0 Z");
        solid(canvas, blade.placed({leaf * 4.0, -44}, leaf * (0.5 + 0.05 * swing(phase))),
              leaf % 2 ? palette::kRed : palette::kFoliage, {1.1, 1.5});
    }
    // The drum widens as it flattens, which keeps its area nearly constant. The stretch holds to
    // the end of the function and so takes the face and the sound along, while the footing and
    // leaves above stay unaffected.
    const auto beating = canvas.stretch(1 + 0.035 * swing(phase), 1 - 0.035 * swing(phase));
    drawDrumSide(canvas, {-42, -5, 20, 17}, kTimber);
    drawDrum(canvas, {-46, -41, 21.5, 21.5}, palette::kCream);
    for (const double side : {-1.0, 1.0}) {
        solid(canvas, ellipse({side * 8.5, -23}, 7.5, 5.5, -side * 0.3), tonesOf(palette::kShallows),
              {1.2, 0});
        drawBall(canvas, {side * 8, -23}, 2.4, palette::kNight);
        drawSoundWaves(canvas, {side * 16, -30}, side < 0 ? kPi : 0, palette::kGold.base, phase);
    }
    solid(canvas, roundedPolygon({{0, -25}, {5, -14}, {-5, -14}}, 0.25), kTimber, {1, 1});
    outlined(canvas, pill({-12, -12, 24, 11}), palette::kRed.base, kTimber.dark, 1.1);
    outlined(canvas, pill({-9, -9.5, 18, 6}), kWhite, kTimber.dark, 0.7);
    canvas.stroke(Path("M-4.5 -9.5 v6 M0 -9.5 v6 M4.5 -9.5 v6"), kTimber.dark, 0.9);
}

void drawWaterspout(Canvas& canvas, double phase) {
    drawFooting(canvas, palette::kGreen);
    drawDrum(canvas, {-15, -6, 25, 19}, palette::kGold);
    hollow(canvas, ellipse({0, -15}, 20, 8.5), kWater, 2);
    constexpr int kCoils = 6;
    Point mouth;
    for (int coil = 0; coil < kCoils; ++coil) {
        // The radius grows faster with height, from 6 at the lowest coil to 25.25 at the sixth,
        // which gives the funnel its flare.
        const double radius = 6 + coil * coil * 0.45 + coil * 1.6;
        // The sway is proportional to the coil's number, so the foot stands still and the top
        // moves by up to 3.5. The variable outlives the loop because the whirlpool sits on the
        // last coil.
        mouth = {0.7 * coil * swing(phase, coil * 0.14), -18 - coil * 7.6};
        solid(canvas, ellipse(mouth, radius, 4.5 + radius * 0.26), kWater, {1.1, 2});
        const auto flattened = canvas.at(mouth);
        // The stretch must follow the move to the coil's centre; the other way round it would
        // squash the coil's height above the ground as well.
        const auto level = canvas.stretch(1, 0.36);
        // A streak makes one full turn per cycle, and the 0.37 of a turn between coils keeps the
        // streaks from lining up.
        const double start = kTurn * (phase + coil * 0.37);
        canvas.stroke(arc({0, 5}, radius - 2, start, start + 2), {kWhite, 0.9}, 3.5);
    }
    {
        const auto placed = canvas.at(mouth - Point(0, 1));
        const auto level = canvas.stretch(1, 0.36);
        drawWhirlpool(canvas, {}, 20, 0.7, phase * kTurn / 3);
    }
    // Drawn outside the block above, whose end lifts the flattening. The fish turns round where
    // swing(phase) changes sign, a quarter cycle away from the swing of its x, so at the ends of
    // its run.
    drawFish(canvas, {-24 * swing(phase, 0.25), -36 + 5 * swing(phase)}, 0.55, swing(phase) < 0 ? 0 : kPi);
}

}  // namespace

// The keys must match the table's spelling exactly, and the order is the tower type, so a new
// entry can't simply go in the middle.
const std::array<TowerLook, 9> kTowers{{
    {"plasma", drawPearlSpire},
    {"plasma_up", drawFrostSpire},
    {"plasma_up_up", drawLighthouse},
    {"cannon", drawCoconutCannon},
    {"cannon_up", drawFireCannon},
    {"cannon_up_up", drawVolcano},
    {"boardcast", drawConchHorn},
    {"boardcast_up", drawTikiDrum},
    {"boardcast_up_up", drawWaterspout},
}};

void makeTowers() {
    const Json::Value table = readJson("Info/tower_file.json");
    for (const TowerLook& tower : kTowers) {
        // The table is const, so looking up an absent key yields a null value instead of adding a
        // row.
        const Json::Value& row = table[tower.key];
        // The columns are not taken in order: 5 names the file, then 2, 0 and 1 fill the
        // flipbook's numbers.
        saveFlipbook({row[5].asString(), numberIn(row[2]), numberIn(row[0]), numberIn(row[1])}, tower.draw);
    }
}

}  // namespace assets::tdef
