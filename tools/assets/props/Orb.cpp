#include "assets/props/Orb.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

constexpr double kGlassRadius = kOrbRadius - 0.9;
/// Round the orb's equator, so that one is always in plain view.
constexpr int kEmblemCopies = 4;
constexpr double kLastSeenTurn = 1.6;
constexpr int kLeaf = 2;

constexpr Tones kGlass[kOrbColors] = {
    {0x86F0FC, 0x1091E2, 0x08367C}, {0xFF9470, 0xD02A2C, 0x640C22}, {0xE8FA80, 0x7CCA18, 0x24621A},
    {0xEA90FC, 0x9614D5, 0x3C0874}, {0xFFC0E6, 0xFF49B8, 0x901462}, {0xFFD888, 0xF57E30, 0x923410},
    {0xFFFFA0, 0xE4CE2C, 0x7A6010},
};

Path sunEmblem() {
    Path sun = circle({}, 6.6);
    const Path ray = roundedPolygon({polar(8.4, -0.33), polar(14.6, 0), polar(8.4, 0.33)}, 0.15);
    for (int index = 0; index < 8; ++index) sun += ray.turned(index * kTurn / 8);
    return sun;
}

/// Wraps a flat drawing onto the ball, `turn` radians round from its front toward `direction`.
Path ontoSphere(const Path& flat, double turn, double direction) {
    return flat.warped([=](Point point) {
        const Point local = point.turned(-direction);
        const double arc = local.length() / kGlassRadius;
        const Point side = polar(std::sin(arc), local.angle());
        const double depth = std::cos(arc) * std::cos(turn) - side.x * std::sin(turn);
        const Point seen(side.x * std::cos(turn) + std::cos(arc) * std::sin(turn), side.y);
        // What has gone round the back is held at the rim.
        return (depth < 0 ? seen / seen.length() : seen).turned(direction) * kGlassRadius;
    });
}

void drawEmblems(Canvas& canvas, int color, const OrbLook& look) {
    const auto [light, base, dark] = kGlass[color];
    for (int copy = -2; copy <= 1; ++copy) {
        const double turn = (look.roll + copy) * kTurn / kEmblemCopies;
        if (std::abs(turn) >= kLastSeenTurn) continue;
        const Path emblem = ontoSphere(orbEmblem(color), turn, look.rollDirection);
        const auto fading = canvas.layer(1 - smoothStep(0.7, kLastSeenTurn, std::abs(turn)));
        canvas.softFill(emblem, {dark, 0.7}, {0.6, {0.5, 1.2}, 0.6});
        outlined(canvas, emblem, vertical(-12, 14, {lighter(light, 0.9), lighter(light, 0.35)}), {dark, 0.7},
                 1);
        if (color == kLeaf) {
            canvas.stroke(ontoSphere(Path("M-6 7 C-2 2 1 -1 5 -6"), turn, look.rollDirection),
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
    glow(canvas, {}, 21, {glass.dark, 0.55});
    outlined(canvas, skillSign(skill).scaled(0.9), vertical(0, 15, {kWhite, lighter(glass.light, 0.6)}),
             glass.dark, 1.7);
    if (skill == OrbSkill::Slow) {
        canvas.fill(Path("M-4.6 7 Q0 -1.5 4.6 7 Z M-3.4 -5.6 H3.4 L0 -2 Z"),
                    mix(glass.base, glass.dark, 0.3));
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
    switch (color) {
        case 0: return Path("M0 -14 C3 -8 9 -3 9 3 C9 14.5 -9 14.5 -9 3 C-9 -3 -3 -8 0 -14 Z");
        case 1:
            return Path(
                "M1 -14 C1 -8 6 -6 5 -1 C7 -2 8 -4 8.5 -6 C14 4 9 12 3 12 C6 8 2 6 0 2 C-2 6 -6 8 -3 12 "
                "C-12 11 -13 2 -8 -5 C-7.5 -3 -6.5 -2 -5.5 -1.5 C-6 -7 -3 -11 1 -14 Z");
        case kLeaf: return Path("M10 -11 C13 4 5 12 -6 9 L-9 12.5 L-11 10.5 L-8 7.5 C-13 -4 -3 -11 10 -11 Z");
        case 3: return Path("M2 -12 C-15 -11 -15 12 1 12 C6 12 10 9 12 4 C1 8 -5 -4 2 -12 Z");
        case 4: return heart({0, 1}, 11.5);
        case 5: return sunEmblem();
        default: return star({0, 0.5}, 14.5, 5, 0.5, 0.18);
    }
}

Path skillSign(OrbSkill skill) {
    switch (skill) {
        case OrbSkill::None: break;
        case OrbSkill::Back: {
            const Path chevron =
                roundedPolygon({{-9, 0}, {1, -12.5}, {8, -12.5}, {-1.5, 0}, {8, 12.5}, {1, 12.5}}, 0.12);
            return chevron.moved({-7, 0}) + chevron.moved({5, 0});
        }
        case OrbSkill::Bomb:
            return circle({-2, 2}, 11.5) +
                   roundedPolygon({{1, -8}, {4.5, -11.5}, {11.5, -4.5}, {8, -1}}, 0.2);
        case OrbSkill::Stop: return roundedRect({-11, -12, 8.5, 24}, 3) + roundedRect({2.5, -12, 8.5, 24}, 3);
        case OrbSkill::Slow:
            return pill({-11, -14.5, 22, 4}) + pill({-11, 10.5, 22, 4}) +
                   Path(
                       "M-8.5 -9 H8.5 C8.5 -3 2.4 -2 2.4 0 C2.4 2 8.5 3 8.5 9 H-8.5 C-8.5 3 -2.4 2 -2.4 0 "
                       "C-2.4 -2 -8.5 -3 -8.5 -9 Z");
        case OrbSkill::Laser:
            return roundedPolygon({{-2, -16}, {8, -16}, {3, -4}, {12, -4}, {-5, 18}, {-1, 3}, {-11, 3}},
                                  0.08);
    }
    return {};
}

void drawGlassBall(Canvas& canvas, const Tones& glass, const Drawing& inside) {
    const auto [light, base, dark] = glass;
    const Path ball = circle({}, kGlassRadius);
    canvas.fill(ball, radial({-4, -5}, 30, {mix(base, light, 0.4), {0.35, base}, {0.6, base}, dark}));
    {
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
        const auto turned = canvas.at({}, look.signAngle);
        drawSkillSign(canvas, look.skill, glass);
    }
    drawSeal(canvas, color);
}

}  // namespace assets
