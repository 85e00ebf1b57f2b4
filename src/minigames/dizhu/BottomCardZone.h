// The tray at the top of the table, where the landlord's three extra cards are turned up for all to see.
#pragma once

#include "engine/scene/Sprite.h"
#include "minigames/dizhu/rules/PokeInfo.h"

namespace dizhu {

class BottomCardZone : public engine::Sprite {
public:
    static BottomCardZone* create();

    void Show(PokeInfo card);
};

}  // namespace dizhu
