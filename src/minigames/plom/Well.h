// Which cells of the board hold a landed block. Columns count from 1, rows from 0 at the bottom.
#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "minigames/plom/Forms.h"

namespace plom {

class Well {
public:
    static constexpr int kColumns = 13;
    static constexpr int kRows = 28;

    /// Inside the well, and empty.
    bool isFree(Cell cell) const;
    bool hasRoomFor(const Cells& cells) const;
    /// Ascending.
    std::vector<int> fullRows() const;

    void fill(Cell cell) { rows_.at(cell.row).set(cell.col - 1); }
    /// The rows above it come down by one.
    void removeRow(int row);

private:
    std::array<std::bitset<kColumns>, kRows> rows_;
};

}  // namespace plom
