// Shows the money and the hit points, and is the one way in which a running game changes them.
#pragma once

#include "engine/text/Label.h"

namespace tdef {

class Hud : public engine::Node {
public:
    Hud();

    void showValues();
    /// Neither goes below 0.
    void AddMoney(int amount);
    void AddHp(int amount);

private:
    engine::Label* addCounter(std::string_view icon, engine::Vec2 position, engine::Vec2 textPosition);

    engine::Label* moneyText_;
    engine::Label* hpText_;
};

}  // namespace tdef
