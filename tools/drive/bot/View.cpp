/*
 * Rates danger by the head's place on its path: index 750 of 1000 points gives 0.5, and a view
 * takes its worst chain.
 */
#include "drive/bot/View.h"

#include <algorithm>

namespace drive::bot {

float SeenChain::danger() const {
    if (balls.empty()) return 0;
    const float way = static_cast<float>(balls.back().pathIndex) / static_cast<float>(path->count());
    return std::max(2 * way - 1, 0.0F);
}

float View::danger() const {
    float worst = 0;
    for (const SeenChain& chain : chains) worst = std::max(worst, chain.danger());
    return worst;
}

}  // namespace drive::bot
