#include "minigames/dizhu/rules/Settlement.h"

#include <array>

namespace dizhu {
namespace {

/// What each farmer wins from the landlord, or pays.
constexpr int kStake = 100;

}  // namespace

int Settlement::deltaOf(int seat) const {
    return std::array{player1_delta_score, player2_delta_score, player3_delta_score}[seat - 1];
}

Settlement settle(int winner, int landlord) {
    const int farmersGain = winner == landlord ? -kStake : kStake;
    const auto delta = [&](int seat) { return seat == landlord ? -2 * farmersGain : farmersGain; };
    return {delta(1), delta(2), delta(3), delta(kHumanSeat) > 0};
}

}  // namespace dizhu
