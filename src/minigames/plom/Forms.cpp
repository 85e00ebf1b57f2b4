#include "minigames/plom/Forms.h"

#include <cstdint>

namespace plom {
namespace {

constexpr int kGridSide = 4;
constexpr std::uint16_t kTopLeftBit = 0x8000;

/// One hexadecimal digit to a grid row, the top row first.
constexpr std::uint16_t kMasks[kForms][kTurns] = {
    {0x0F00, 0x2222, 0x00F0, 0x4444},  // I
    {0x44C0, 0x8E00, 0x6440, 0x0E20},  // J
    {0x4460, 0x0E80, 0xC440, 0x2E00},  // L
    {0xCC00, 0xCC00, 0xCC00, 0xCC00},  // O
    {0x06C0, 0x8C40, 0x6C00, 0x4620},  // S
    {0x0E40, 0x4C40, 0x4E00, 0x4640},  // T
    {0x0C60, 0x4C80, 0xC600, 0x2640},  // Z
};

}  // namespace

Cells cellsOf(int type, int turn, Cell origin) {
    Cells cells;
    auto next = cells.begin();
    for (int place = 0; place < kGridSide * kGridSide; ++place) {
        if (kMasks[type][turn] & (kTopLeftBit >> place)) {
            *next++ = origin + Cell{place % kGridSide, kGridSide - 1 - place / kGridSide};
        }
    }
    return cells;
}

}  // namespace plom
