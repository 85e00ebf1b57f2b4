// The sea-glass orbs that roll along the tracks. Colours count from 0: drop, flame, leaf, moon, heart, sun,
// star.
#pragma once

#include "assets/kit/Canvas.h"

namespace assets {

inline constexpr int kOrbColors = 7;
inline constexpr double kOrbRadius = 24;

enum class OrbSkill { None, Back, Bomb, Stop, Slow, Laser };

struct OrbLook {
    OrbSkill skill = OrbSkill::None;  ///< Its sign takes the emblem's place.
    double roll = 0;                  ///< From 0 to 1, the emblem rolls away and the next takes its place.
    double rollDirection = kPi / 2;   ///< The way the emblem travels.
    bool shadow = true;
    double signAngle = 0;  ///< Turns the skill's sign.
};

Tones orbTones(int color);
/// About 26 px across, round the origin.
Path orbEmblem(int color);
Path skillSign(OrbSkill skill);

void drawOrb(Canvas& canvas, Point centre, double radius, int color, const OrbLook& look = {});
/// An orb of any glass round the origin, of kOrbRadius, with `inside` drawn under its gloss.
void drawGlassBall(Canvas& canvas, const Tones& glass, const Drawing& inside);

}  // namespace assets
