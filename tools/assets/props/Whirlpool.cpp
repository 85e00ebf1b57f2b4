#include "assets/props/Whirlpool.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

/// Lengths are shares of the radius.
struct ArmSet {
    int count;
    double firstAngle;
    double from;
    double width;
    double opacity;
};

constexpr ArmSet kArmSets[] = {
    {6, 0, 0.1, 0.13, 0.25}, {6, 0.5, 0.25, 0.05, 0.9}, {12, 0.2, 0.62, 0.02, 0.55}};

void drawArms(Canvas& canvas, double radius, double thickness, double opacity) {
    for (const ArmSet& set : kArmSets) {
        const Points spine = sample(50, [&](double share) {
            const double reach = std::lerp(set.from, 0.99, share);
            return polar(reach * radius, set.firstAngle + 4.6 * std::pow(reach, 0.7));
        });
        const Path arm = taperedStroke(spine, [&](double share) {
            return set.width * thickness * radius * std::sin(kPi * std::pow(share, 1.6));
        });
        const double alpha = set.opacity * opacity;
        const Paint foam =
            radial({}, radius, {{0x58C8FF, alpha * 0.2}, {0xB8F4FF, alpha * 0.8}, {kWhite, alpha}});
        for (int index = 0; index < set.count; ++index)
            canvas.fill(arm.turned(index * kTurn / set.count), foam);
    }
}

}  // namespace

void drawWhirlpool(Canvas& canvas, Point centre, double radius, double strength, double spin) {
    const auto placed = canvas.at(centre, spin);
    const Path pool = circle({}, radius);
    canvas.fill(pool, radial({}, radius,
                             {mix(0x0A58B4, 0x04123C, strength),
                              {0.2 + 0.3 * strength, mix(0x1298DC, 0x08307C, strength)},
                              {0.6 + 0.2 * strength, mix(0x3CC8E4, 0x1280D0, strength)},
                              mix(0x9CF6EC, 0x5CD8E8, strength)}));
    drawArms(canvas, radius, 0.8 + 0.4 * strength, 0.6 + 0.4 * strength);
    const double throat = radius * (0.14 + 0.56 * strength);
    canvas.fill(circle({}, throat),
                radial({}, throat, {0x02061C, {0.5, Color(0x040C30, 0.92)}, {0x08286C, 0.0}}));
    canvas.innerShadow(pool, {0x06305C, 0.6}, {radius / 18, Point(0.04, 0.08) * radius});
}

void drawMaelstrom(Canvas& canvas, Point centre, double radius, double spin) {
    const auto placed = canvas.at(centre, spin);
    canvas.fill(circle({}, radius), radial({}, radius, {{0x062C78, 0.95}, {0x0A58B4, 0.8}, {0x0A78C8, 0.0}}));
    drawArms(canvas, radius, 0.7, 1);
}

}  // namespace assets
