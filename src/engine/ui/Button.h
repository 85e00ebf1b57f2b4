// An item that needs no menu: it acts when a touch that began on it ends on it.
#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

class Button : public MenuItem {
public:
    /// Shows one image file in all its states.
    Button(std::string_view file, Callback callback);
    static Button* create(std::string_view file, Callback callback) {
        return make<Button>(file, std::move(callback));
    }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
};

}  // namespace engine
