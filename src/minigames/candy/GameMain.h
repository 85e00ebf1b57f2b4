// The runner's play screen: each frame it tests the hero against the course's gaps and stars. A fall ends
// the game but stops nothing; it only offers the way back to the menu.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "minigames/candy/GameMark.h"
#include "minigames/candy/GameObjHero.h"
#include "minigames/candy/GameObjMap.h"

namespace candy {

class GameMain : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<GameMain>(); }

    bool init() override;

    bool isOver() const { return isOver_; }
    /// Pops up the game-over picture and the back button.
    void setover();
    /// Hurts the hero if there is a gap under her.
    void isherodrop();
    static void menuBackCallback(engine::MenuItem* sender);

private:
    void addGameOver();
    void update();
    void catchStars();

    engine::Ref<GameObjHero> hero_;
    engine::Ref<GameObjMap> map_;
    engine::Ref<GameMark> mark_;
    engine::Ref<engine::Sprite> gameOverPicture_;
    engine::Ref<engine::Menu> backMenu_;
    bool isOver_ = false;
};

}  // namespace candy
