// The pause button with its two faces, and the panel that it shows.
#pragma once

#include "engine/scene/Node.h"

namespace tdef {

class ExitPanel;
class GameSpeed;

class PauseControl : public engine::Node {
public:
    /// Pausing takes the tips off the layer.
    PauseControl(GameSpeed& speed, engine::Node& layer);

private:
    void toggle();
    void showState();

    GameSpeed& speed_;
    engine::Node& layer_;
    engine::Node* pauseIcon_;
    engine::Node* continueIcon_;
    ExitPanel* pausePanel_;
};

}  // namespace tdef
