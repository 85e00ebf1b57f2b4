// One move of the history, with what it takes to undo it.
#pragma once

namespace chess {

struct Step {
    int moveId;
    /// kNoPiece when nothing was taken.
    int killId;
    int xFrom;
    int yFrom;
    int xTo;
    int yTo;
};

}  // namespace chess
