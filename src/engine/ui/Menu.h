// A layer whose children are menu items. It starts at the window's centre. A touch that begins on an
// item is the menu's: it selects whichever item it is over, and activates the one it ends on.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    Menu();
    /// Null entries are passed over.
    static Menu* create(const std::vector<MenuItem*>& items = {});
    /// With its origin on its parent's, so that the items' positions are the parent's too.
    static Menu* createAtOrigin(const std::vector<MenuItem*>& items = {});

    bool isEnabled() const { return isTouchEnabled(); }
    void setEnabled(bool enabled) { setTouchEnabled(enabled); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

private:
    MenuItem* itemAt(Vec2 point) const;
    void select(MenuItem* item);

    Ref<MenuItem> selected_;
};

}  // namespace engine
