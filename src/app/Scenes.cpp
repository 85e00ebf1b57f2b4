#include "app/Scenes.h"

#include "core/statistics/AchivementScene.h"
#include "front/MenuScene.h"
#include "front/PreLoadingScene.h"
#include "services/settings/GameConfig.h"

namespace vortle {
namespace {

// A selection screen serves the mode that the main menu's entry would have stored.
template <GameModes mode>
void selectMode() {
    GameConfig::setCurrentGameMode(mode);
}

constexpr SceneTable::Row kRows[] = {
    {SceneId::PreLoading, "", PreLoadingScene::scene},
    {SceneId::Menu, "menu", MenuScene::scene},
    {SceneId::Statistics, "statistics", AchivementScene::scene},
};

}  // namespace

std::span<const SceneTable::Row> sceneRows() {
    return kRows;
}

}  // namespace vortle
