// The runner's title menu. Its buttons work once they have popped in.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"

namespace candy {

class GameMenu : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<GameMenu>(); }

    bool init() override;

    static void menuNewGameCallback(engine::MenuItem* sender);
    /// No game is kept, so this too starts a new one.
    static void menuContinueCallback(engine::MenuItem* sender);
    static void menuAboutCallback(engine::MenuItem* sender);
    void menuSoundCallback(engine::MenuItem* sender);
    /// The end of the pop-in.
    void menuEnter() { enableItems(true); }

private:
    void onEnter() override;
    void enableItems(bool enabled);

    /// Owned by the menu, a child.
    std::vector<engine::MenuItem*> items_;
    engine::MenuItem* soundItem_ = nullptr;
    bool isSoundOn_ = true;
};

}  // namespace candy
