/*
 * Paints glass balls and what they show, working at kOrbRadius while drawOrb() scales the canvas
 * to the radius asked for. A plain orb hands its emblems to drawGlassBall() as a callback, so they
 * are clipped to the ball and lie under its gloss. An orb with a skill gets an empty ball, then a
 * white ring, the sign and a small seal with its emblem on top. The colour number indexes the
 * tables directly, so it has to be from 0 to kOrbColors - 1.
 */
#include "assets/props/Orb.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"
#include "assets/kit/Svg.h"

namespace assets {
namespace {

// The 0.9 leaves room for the rim: its 1.4 px stroke reaches 23.1 + 0.7 = 23.8, just inside
// kOrbRadius.
constexpr double kGlassRadius = kOrbRadius - 0.9;
/// Round the orb's equator, so that one is always in plain view.
constexpr int kEmblemCopies = 4;
// In radians, slightly more than the quarter turn (1.571) at which the emblem's middle reaches the
// rim.
constexpr double kLastSeenTurn = 1.6;
// In the same order as kGlass, since one number picks from both. kLeaf has to follow if "leaf"
// moves.
constexpr const char* kEmblems[kOrbColors] = {"drop", "flame", "leaf", "moon", "heart", "sun", "star"};
constexpr int kLeaf = 2;

constexpr Tones kGlass[kOrbColors] = {
    {0x86F0FC, 0x1091E2, 0x08367C}, {0xFF9470, 0xD02A2C, 0x640C22}, {0xE8FA80, 0x7CCA18, 0x24621A},
    {0xEA90FC, 0x9614D5, 0x3C0874}, {0xFFC0E6, 0xFF49B8, 0x901462}, {0xFFD888, 0xF57E30, 0x923410},
    {0xFFFFA0, 0xE4CE2C, 0x7A6010},
};

/// Wraps a flat drawing onto the ball, `turn` radians round from its front toward `direction`.
Path ontoSphere(const Path& flat, double turn, double direction) {
    return flat.warped([=](Point point) {
        const Point local = point.turned(-direction);
        // The distance from the middle becomes an arc on the ball, which foreshortens the outer
        // parts: a point 13 px out lies at 0.56 radians and is seen at about 12.3 px.
        const double arc = local.length() / kGlassRadius;
        const Point side = polar(std::sin(arc), local.angle());
        // `depth` points toward the viewer and is negative behind the ball. With `turn` 0 the
        // emblem's middle stays in the centre, and with a quarter turn it arrives at the rim.
        const double depth = std::cos(arc) * std::cos(turn) - side.x * std::sin(turn);
        const Point seen(side.x * std::cos(turn) + std::cos(arc) * std::sin(turn), side.y);
        // What has gone round the back is held at the rim.
        return (depth < 0 ? seen / seen.length() : seen).turned(direction) * kGlassRadius;
    });
}

void drawEmblems(Canvas& canvas, int color, const OrbLook& look) {
    const auto [light, base, dark] = kGlass[color];
    for (int copy = -2; copy <= 1; ++copy) {
        // At roll 0 the copies stand at -2, -1, 0 and 1 quarter turns, and at roll 1 at -1, 0, 1
        // and 2. Both look the same, so a roll can repeat without a jump. Halfway, two copies are
        // equally far from the front.
        const double turn = (look.roll + copy) * kTurn / kEmblemCopies;
        if (std::abs(turn) >= kLastSeenTurn) continue;
        const Path emblem = ontoSphere(orbEmblem(color), turn, look.rollDirection);
        const auto fading = canvas.layer(1 - smoothStep(0.7, kLastSeenTurn, std::abs(turn)));
        canvas.softFill(emblem, {dark, 0.7}, {0.6, {0.5, 1.2}, 0.6});
        outlined(canvas, emblem, vertical(-12, 14, {lighter(light, 0.9), lighter(light, 0.35)}), {dark, 0.7},
                 1);
        if (color == kLeaf) {
            canvas.stroke(ontoSphere(svgOutline("emblems#leaf-vein"), turn, look.rollDirection),
                          mix(base, dark, 0.4), 1.4);
        }
    }
}

void drawBomb(Canvas& canvas) {
    const Path bomb = skillSign(OrbSkill::Bomb).scaled(0.92);
    outlined(canvas, bomb, radial({-5, -2}, 15, {0x6C7494, 0x1C1C34}), kWhite, 1.7);
    canvas.stroke(arc({-1.8, 1.8}, 6.6, 3.3, 4.4), {kWhite, 0.9}, 1.8);
    outlined(canvas, star({10.5, -10.5}, 6.8, 6, 0.5, 0.05), radial({10.5, -10.5}, 6, {kWhite, 0xFFD820}),
             0xC83C0C, 0.8);
}

void drawSkillSign(Canvas& canvas, OrbSkill skill, const Tones& glass) {
    if (skill == OrbSkill::Bomb) return drawBomb(canvas);
    // The dark glow separates the white sign from light glass.
    glow(canvas, {}, 21, {glass.dark, 0.55});
    outlined(canvas, skillSign(skill).scaled(0.9), vertical(0, 15, {kWhite, lighter(glass.light, 0.6)}),
             glass.dark, 1.7);
    if (skill == OrbSkill::Slow) {
        canvas.fill(svgOutline("skills#slow-sand"), mix(glass.base, glass.dark, 0.3));
    }
}

/// A skill's sign takes the emblem's place, so the emblem moves to a seal on the rim.
void drawSeal(Canvas& canvas, int color) {
    const Tones glass = kGlass[color];
    const auto placed = canvas.at({14.8, 14.8});
    outlined(canvas, circle({}, 7.6), kWhite, glass.dark, 1);
    canvas.fill(orbEmblem(color).scaled(0.46), mix(glass.base, glass.dark, 0.35));
}

}  // namespace

Tones orbTones(int color) {
    return kGlass[color];
}

Path orbEmblem(int color) {
    return svgOutline(std::string("emblems#") + kEmblems[color]);
}

Path skillSign(OrbSkill skill) {
    // There is no default case, so a compiler can warn about a skill added without a sign. None
    // gives an empty path.
    switch (skill) {
        case OrbSkill::None: break;
        case OrbSkill::Back: return svgOutline("skills#back");
        case OrbSkill::Bomb: return svgOutline("skills#bomb");
        case OrbSkill::Stop: return svgOutline("skills#stop");
        case OrbSkill::Slow: return svgOutline("skills#slow");
        case OrbSkill::Laser: return svgOutline("skills#laser");
    }
    return {};
}

void drawGlassBall(Canvas& canvas, const Tones& glass, const Drawing& inside) {
    const auto [light, base, dark] = glass;
    const Path ball = circle({}, kGlassRadius);
    canvas.fill(ball, radial({-4, -5}, 30, {mix(base, light, 0.4), {0.35, base}, {0.6, base}, dark}));
    {
        // The clip has to end before the rim is stroked, or the outer half of that stroke would be
        // lost.
        const auto clipped = canvas.clip(ball);
        glow(canvas, {5, 17}, 18, light);
        inside(canvas);
    }
    canvas.innerShadow(ball, {dark, 0.7}, {2, {0, 1}});
    canvas.stroke(ball, dark, 1.4);
    canvas.stroke(arc({}, 20.5, 0.35, 1.75), {light, 0.9}, 1.5);
    canvas.fill(ellipse({-4, -12.5}, 14.5, 8, -0.3),
                linear({-6, -21}, {-2, -5}, {{kWhite, 0.72}, {kWhite, 0.0}}));
    glint(canvas, {-11.5, -13.5}, 5.4, 1);
}

void drawOrb(Canvas& canvas, Point centre, double radius, int color, const OrbLook& look) {
    const auto placed = canvas.at(centre, 0, radius / kOrbRadius);
    const Tones glass = kGlass[color];
    if (look.shadow) canvas.softFill(circle({}, kGlassRadius), {0x2A1430, 0.5}, {2.4, {2, 4}});
    if (look.skill == OrbSkill::None) {
        drawGlassBall(canvas, glass, [&](Canvas& within) { drawEmblems(within, color, look); });
        return;
    }
    drawGlassBall(canvas, glass, [](Canvas&) {});
    canvas.stroke(circle({}, 21.6), kWhite, 2);
    {
        // The turn ends with this block, so the seal drawn afterwards stays upright at the lower
        // right.
        const auto turned = canvas.at({}, look.signAngle);
        drawSkillSign(canvas, look.skill, glass);
    }
    drawSeal(canvas, color);
}

}  // namespace assets
