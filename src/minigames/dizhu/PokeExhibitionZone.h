// Where a seat's last turn is shown: its cards in a row to the right, or the word for a pass.
#pragma once

#include "engine/scene/Sprite.h"
#include "minigames/dizhu/rules/PokeInfo.h"

namespace dizhu {

class PokeExhibitionZone : public engine::Sprite {
public:
    static PokeExhibitionZone* create() { return engine::make<PokeExhibitionZone>(); }

    /// Takes the place of what was shown. A row that would run off the screen starts further left.
    void chuPai(const Cards& cards);
};

}  // namespace dizhu
