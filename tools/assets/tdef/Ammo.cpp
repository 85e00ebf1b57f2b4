// What the towers fire. The game does not turn a shot toward its target, so each is round.

#include "assets/tdef/Jobs.h"
#include "assets/tdef/Parts.h"

namespace assets::tdef {
namespace {

void drawPearl(Canvas& canvas, double) {
    glow(canvas, {}, 18, 0xF070F0);
    drawBall(canvas, {}, 7.5, {kWhite, 0xFFB4EC, 0x84308C});
}

// One loop turns the flake by a sixth of a circle, where its six equal arms coincide again, so the
// last frame runs into the first without a jump.
void drawSnowflake(Canvas& canvas, double phase) {
    glow(canvas, {}, 20, 0x6CDCFF);
    Path flake;
    for (int arm = 0; arm < 6; ++arm) {
        flake += Path("M0 0 V-13 M-3.5 -10.5 L0 -7 L3.5 -10.5").turned((arm + phase) * kTurn / 6);
    }
    // The wide dark stroke lies under the narrow white one and shows as an edge of 1.1 on either
    // side.
    canvas.stroke(flake, kIce.dark, 4.4);
    canvas.stroke(flake, kWhite, 2.2);
}

void drawSpark(Canvas& canvas, double phase) {
    glow(canvas, {}, 20, 0xFFD820);
    // A quarter turn is enough for a star of four points to match itself when the loop starts
    // again.
    solid(canvas, star({}, 14, 4, 0.4).turned(phase * kTurn / 4), {kWhite, 0xFFE030, 0xB8600C}, {1.2, 0});
    glow(canvas, {}, 8, kWhite);
}

void drawSpinningCoconut(Canvas& canvas, double phase) {
    dropShadow(canvas, circle({}, 9), 2.5);
    // The coconut goes all the way round in a loop, so it needs no symmetry to close it.
    drawCoconut(canvas, {}, 10, phase * kTurn);
}

void drawBlaze(Canvas& canvas, double radius, double phase) {
    glow(canvas, {}, radius * 1.4, 0xFF8420);
    // The twist grows with the distance from the centre: none in the middle, 0.9 radians at the
    // tips, which bends straight points into swirling flames. The phase adds a seventh of a turn
    // per loop, the spacing of the seven points.
    const Path flames = star({}, radius, 7, 0.58).warped([&](Point point) {
        return point.turned(point.length() / radius * 0.9 + phase * kTurn / 7);
    });
    outlined(canvas, flames, radial({}, radius, {0xFFF8A0, 0xFFB020, 0xF03C1C}), 0xA82410, 1);
}

void drawFireball(Canvas& canvas, double phase) {
    drawBlaze(canvas, 17, phase);
    glow(canvas, {}, 9, kWhite);
}

void drawLavaBomb(Canvas& canvas, double phase) {
    drawBlaze(canvas, 21, phase);
    drawBall(canvas, {}, 12, {0x98687C, 0x4C3048, 0x281020});
    // The cracks have no symmetry and so make a full turn, while the flames behind them move on by
    // one seventh.
    canvas.stroke(Path("M-10 -3 L-3 -1 L1 -9 M-3 -1 L2 4 L10 2 M2 4 L-1 11").turned(phase * kTurn), 0xFFB830,
                  1.8);
}

/// Rings that spread to `radius`, the reach of the shot.
void drawRings(Canvas& canvas, double radius, const Tones& tones, double phase) {
    glow(canvas, {}, radius, {tones.light, 0.45});
    for (int ring = 0; ring < 3; ++ring) {
        // In one loop a ring ages by a third and ends where the next one began: ages 0, 1/3 and
        // 2/3 become 1/3, 2/3 and 0. Three rings thus give an endless spread from a short
        // flipbook.
        const double age = staggered(phase / 3, ring, 3);
        // Stays at 0.9 until an age of about 0.58, then falls to zero at 1, so a ring has vanished
        // by the time it jumps back to the centre.
        const double opacity = std::min(1.0, 2.4 * (1 - age)) * 0.9;
        // Grows from 10 to 4 short of `radius`. With a stroke still 4 wide at the end, the outer
        // edge stops 2 short of it: 54 for a reach of 56.
        const Path front = circle({}, 10 + (radius - 14) * age);
        canvas.stroke(front, {tones.base, opacity}, 6 - 2 * age);
        canvas.stroke(front, {lighter(tones.light, 0.7), opacity}, 3 - age);
    }
    const auto small = canvas.at({}, 0.2 * swing(phase), 0.55);
    drawSign(canvas, iconPath(Icon::Music), tones.dark);
}

void drawHornBlast(Canvas& canvas, double phase) {
    drawRings(canvas, 56, palette::kGreen, phase);
}

void drawDrumBeat(Canvas& canvas, double phase) {
    drawRings(canvas, 72, palette::kOrange, phase);
}

// Four spiral arms that turn by a quarter in a loop, each taking its neighbour's place.
void drawEddy(Canvas& canvas, double phase) {
    constexpr int kArms = 4;
    glow(canvas, {}, 64, {palette::kSea, 0.85});
    for (int arm = 0; arm < kArms; ++arm) {
        // Along the spine the distance grows from 3 to 58 while the angle winds on by 4.2 radians,
        // about two thirds of a turn.
        const Points spine = sample(30, [&](double share) {
            return polar(3 + 55 * share, (arm - phase) * kTurn / kArms + 4.2 * share);
        });
        // Half a sine wave makes the arm thin at both ends, 0.5, and 8.5 at its middle.
        const Path stream =
            taperedStroke(spine, [](double share) { return 0.5 + 8 * std::sin(kPi * share); });
        outlined(canvas, stream, radial({}, 58, {palette::kShallows, kWhite}), {palette::kDeepSea, 0.8}, 1.2);
    }
}

}  // namespace

// Pairs the keys of the game's ammunition table with drawings, while sizes, file names and frame
// counts come from the table. A row is read by position: width, height, the file of a still
// picture, a flag for animation, the number of frames and, at index 6, the prefix of the frame
// files.
void makeAmmo() {
    constexpr std::pair<const char*, Animated> kAmmo[] = {
        {"ammo_plasma", drawPearl},         {"ammo_plasma_up", drawSnowflake},
        {"ammo_plasma_up_up", drawSpark},   {"ammo_cannon", drawSpinningCoconut},
        {"ammo_cannon_up", drawFireball},   {"ammo_cannon_up_up", drawLavaBomb},
        {"ammo_boardcast", drawHornBlast},  {"ammo_boardcast_up", drawDrumBeat},
        {"ammo_boardcast_up_up", drawEddy},
    };
    const Json::Value table = readJson("Info/ammo_file.json");
    for (const auto& [key, drawing] : kAmmo) {
        const Json::Value& row = table[key];
        const int width = numberIn(row[0]);
        const int height = numberIn(row[1]);
        if (numberIn(row[3]) != 0) {
            saveFlipbook({row[6].asString(), numberIn(row[4]), width, height}, drawing);
        } else {
            // A still shot is the first frame of its animation, so the drawings need no second
            // form.
            saveSprite(row[2].asString(), width, height,
                       [draw = drawing](Canvas& canvas) { draw(canvas, 0); });
        }
    }
}

}  // namespace assets::tdef
