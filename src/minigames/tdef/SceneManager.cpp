#include "minigames/tdef/SceneManager.h"

#include "engine/scene/Director.h"
#include "minigames/tdef/TdefSceneGame.h"
#include "minigames/tdef/data/DataManager.h"

namespace tdef {

void SceneManager::ToSceneGame() {
    // With no transition: during one, the old game would play on with the new game's money and hit points.
    engine::Director::instance().replaceScene(TdefSceneGame::createScene());
}

void SceneManager::ToSceneStart() {
    DataManager::level_current = 0;
    ToSceneGame();
}

void SceneManager::ToNextLevel() {
    if (DataManager::level_current >= DataManager::kLastLevel) {
        ToSceneStart();
        return;
    }
    ++DataManager::level_current;
    ToSceneGame();
}

}  // namespace tdef
