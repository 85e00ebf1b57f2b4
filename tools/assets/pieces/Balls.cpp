// The balls: rolling, carrying a skill, and the laser ball.
#include "assets/kit/Finish.h"
#include "assets/kit/Palette.h"
#include "assets/kit/Shapes.h"
#include "assets/pieces/Pieces.h"
#include "assets/props/Orb.h"

namespace assets::pieces {
namespace {

/// A ball travels about a quarter of its girth while these play, which is one emblem's worth.
constexpr int kRollFrames = 15;
constexpr Box kWithShadow = centred(58, 58);
constexpr Box kWithHalo = centred(68, 68);

struct SkillFrame {
    const char* word;
    OrbSkill skill;
    double signAngle = 0;
};

constexpr SkillFrame kSkillFrames[] = {
    {"back", OrbSkill::Back, kPi / 2},  // Its arrows point back up the track.
    {"bomb", OrbSkill::Bomb},          {"stop", OrbSkill::Stop},
    {"slow", OrbSkill::Slow},          {"laser", OrbSkill::Laser},
};

/// Even all round, since the ball is turned with the track.
void drawContactShadow(Canvas& canvas) {
    canvas.softFill(circle({}, kOrbRadius), {0x2A1430, 0.5}, {1.8});
}

/// The emblem lingers a little where it faces the player, since that is where it can be read.
double rollAt(int frame) {
    constexpr double kLingering = 0.45;
    const double share = static_cast<double>(frame) / kRollFrames;
    return share - kLingering * std::sin(share * kTurn) / kTurn;
}

void drawHalo(Canvas& canvas, Color color) {
    canvas.fill(circle({}, 33), radial({}, 33, {{0.68, kWhite}, {0.8, Color(color, 0.6)}, Color(color, 0)}));
}

void drawLaserBall(Canvas& canvas) {
    constexpr Tones kStorm{0x70F4FF, 0x2838B8, 0x100C50};
    drawHalo(canvas, kStorm.light);
    drawGlassBall(canvas, kStorm, [&](Canvas& inside) {
        for (int index = 0; index < 6; ++index) {
            const Path spark = Path("M5 0 L11 -3 L14 2 L19 -2 L24 1").turned(index * kTurn / 6 + 0.3);
            inside.softStroke(spark, kStorm.light, 2.5, {1});
            inside.stroke(spark, kWhite, 0.9);
        }
        glow(inside, {}, 19, kStorm.light);
        outlined(inside, skillSign(OrbSkill::Laser).scaled(0.95),
                 vertical(-14, 14, {kWhite, 0xFFE030, 0xFFA412}), kStorm.dark, 1.4);
    });
    canvas.stroke(circle({}, 22.4), palette::kGold.light, 1.8);
    sparkle(canvas, {16, -17}, 8);
    sparkle(canvas, {-18, 15}, 5);
}

}  // namespace

void addBalls(Sheet& sheet) {
    for (int color = 0; color < kOrbColors; ++color) {
        const std::string prefix = colorLetter(color) + '_';
        for (int frame = 0; frame < kRollFrames; ++frame) {
            sheet.draw(numbered(prefix, frame + 1, 3), kBallBox, kWithShadow, [&](Canvas& canvas) {
                drawContactShadow(canvas);
                drawOrb(canvas, {}, kOrbRadius, color, {.roll = rollAt(frame), .shadow = false});
            });
        }
        for (const SkillFrame& frame : kSkillFrames) {
            sheet.draw(prefix + frame.word + ".png", kBallBox, kWithHalo, [&](Canvas& canvas) {
                drawHalo(canvas, orbTones(color).light);
                drawOrb(canvas, {}, kOrbRadius, color,
                        {.skill = frame.skill, .shadow = false, .signAngle = frame.signAngle});
            });
        }
    }
    sheet.draw("laser.png", kBallBox, kWithHalo, drawLaserBall);
}

}  // namespace assets::pieces
