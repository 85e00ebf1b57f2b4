// The last screen of a deal, laid over the table: the player's figure, the three scores and a button
// for the next deal.
#pragma once

#include <span>

#include "engine/scene/Layer.h"
#include "minigames/dizhu/rules/Settlement.h"

namespace dizhu {

class Player;

class ResultPanel : public engine::Layer {
public:
    /// The players' scores already include the settlement.
    ResultPanel(std::span<Player* const> players, const Settlement& settlement,
                std::function<void()> restart);
};

}  // namespace dizhu
