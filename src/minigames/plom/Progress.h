// The score of one game, and the level and falling speed that the cleared rows have earned.
#pragma once

namespace plom {

struct Progress {
    int score = 0;
    int level = 1;
    int clearedRows = 0;

    /// For 1 to 4 rows cleared at once.
    void addRows(int rows);
    /// Seconds between two one-cell drops.
    float dropInterval() const;
};

}  // namespace plom
