// The board that the select, records and statistics screens are laid out on.
#pragma once

#include "assets/kit/Sheet.h"

namespace assets::screens {

/// "black.png", the backdrop, and "game_dialog.png", the board with the sign above it.
void addBoard(Sheet& sheet);
/// A taller sign that hides the usual one, for the Fantasy mode's stars and three rows of bird tallies.
void addTallyBoard(Sheet& sheet);
/// The heading of the Arcade's records, with the stripes of their rows.
void addRecordsHeading(Sheet& sheet);
void addSunRays(Sheet& sheet);

}  // namespace assets::screens
