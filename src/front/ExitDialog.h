// The main menu's question whether to quit: a dialog that pops in over a dimmed screen.
#pragma once

#include "engine/scene/Layer.h"

namespace vortle {

class ExitDialog : public engine::Layer {
public:
    bool init() override;

    /// From the moment it starts to pop in until it starts to shrink.
    bool isExitShowing() const { return isExitShowing_; }
    void toggle();

private:
    void open();
    void menuCloseCallback(Node* sender);
    void menuCancelCallback(Node* sender);
    void menuRateMeCallback(Node* sender);

    Layer* exitMaskLayer_ = nullptr;
    Layer* exitLayer_ = nullptr;
    bool isExitShowing_ = false;
};

}  // namespace vortle
