/*
 * Answers what fits in the well, finds its full rows and takes them out.
 */
#include "minigames/plom/Well.h"

#include <algorithm>

namespace plom {

bool Well::isFree(Cell cell) const {
    const bool inside = cell.col >= 1 && cell.col <= kColumns && cell.row >= 0 && cell.row < kRows;
    // The range is tested first because the arrays are indexed unchecked.
    return inside && !rows_[cell.row][cell.col - 1];
}

bool Well::hasRoomFor(const Cells& cells) const {
    return std::ranges::all_of(cells, [this](Cell cell) { return isFree(cell); });
}

std::vector<int> Well::fullRows() const {
    std::vector<int> full;
    for (int row = 0; row < kRows; ++row) {
        if (rows_[row].all()) full.push_back(row);
    }
    return full;
}

void Well::removeRow(int row) {
    std::shift_left(rows_.begin() + row, rows_.end(), 1);
    // The shift leaves the old top row in place, so it is emptied here.
    rows_.back().reset();
}

}  // namespace plom
