/*
 * Turns cleared rows into points, levels and a drop interval.
 */
#include "minigames/plom/Progress.h"

namespace plom {
namespace {

constexpr int kPointsByRows[] = {40, 100, 300, 1200};
constexpr float kDropIntervalByLevel[] = {1.0F, 0.8F, 0.6F, 0.4F, 0.2F, 0.1F, 0.05F, 0.01F, 0.005F, 0.0001F};
constexpr int kRowsPerLevel = 10;
constexpr int kLastRowThatRaisesLevel = 99;

}  // namespace

void Progress::addRows(int rows) {
    // The level before any rise counts: two rows at level 1 give 2 * 100 = 200.
    score += (level + 1) * kPointsByRows[rows - 1];
    clearedRows += rows;
    // The cap keeps the level at 10 or below, the last interval in the table.
    if (clearedRows <= kLastRowThatRaisesLevel && clearedRows / kRowsPerLevel >= level) ++level;
}

float Progress::dropInterval() const {
    return kDropIntervalByLevel[level - 1];
}

}  // namespace plom
