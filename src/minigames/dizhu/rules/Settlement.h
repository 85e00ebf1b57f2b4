// The points that change hands at the end of a deal. Seats count from 1, the player's.
#pragma once

namespace dizhu {

inline constexpr int kSeatCount = 3;
inline constexpr int kHumanSeat = 1;

struct Settlement {
    int player1_delta_score = 0;
    int player2_delta_score = 0;
    int player3_delta_score = 0;
    /// The player's side has won, whoever went out.
    bool isPlayerWin = false;

    int deltaOf(int seat) const;
};

/// `winner` is the seat that has emptied its hand.
Settlement settle(int winner, int landlord);

}  // namespace dizhu
