// The things on the playing field, a function to a subject, each adding its frames to a sheet.
//
// A path point's heading turns a picture so that its bottom edge leads: balls, birds and the entrance
// are drawn heading down. The shooter, its sight and the beam are turned by the aim, and point up.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::pieces {

/// The letter that a colour's frames and effects are named by.
inline std::string colorLetter(int color) {
    return {static_cast<char>('a' + color)};
}

/// What the game measures of a ball, whatever its picture adds round it.
inline constexpr Box kBallBox = centred(48, 48);

// Drawn in the ball batch.
void addBalls(Sheet& sheet);
void addBursts(Sheet& sheet);
void addShooter(Sheet& sheet);
void addTunnelCovers(Sheet& sheet);

// Drawn on their own.
void addShooterBase(Sheet& sheet);
void addTrackEnds(Sheet& sheet);
void addDecorations(Sheet& sheet);
void addStars(Sheet& sheet);
void addBeam(Sheet& sheet);
void addBirds(Sheet& sheet);
void addPraiseWords(Sheet& sheet);
void addBadges(Sheet& sheet);
void addTurtleScenes(Sheet& sheet);

/// Writes the particle definitions and their pictures.
void makeEffects();

}  // namespace assets::pieces
