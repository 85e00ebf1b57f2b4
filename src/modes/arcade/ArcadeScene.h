// The game screen of the Arcade mode: one level of a run. The next level, another try after a lost life and a
// new run are each a new scene; ArcadeRun carries the run between them.
#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "modes/screens/game/GameScene.h"

namespace vortle {

class ArcadeGameLayer;
class GameOverPanel;
class LevelUpPanel;

class ArcadeScene : public GameScene {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<ArcadeScene>(); }
    ArcadeScene();

private:
    int currentLevel() const override;
    int levelNumber() const override { return currentLevel(); }
    TrackLayer* makeGameLayer(const Level& level) override;
    void onLevelOpened() override;
    void initPanels() override;
    void initPauseLayer();
    void onEnterTransitionFinished() override;
    void onExit() override;

    bool canPause() const override;
    void onPaused() override;
    void checkLevelEnd() override;
    void onLevelWon() override;
    void onLevelLost() override;
    void showLevelCleared() override;
    void levelFailedFinalCallback() override;
    void keepResult() override;
    void levelUp();
    /// Shows the run's new total, on the frame and on the level-up panel.
    void showLbScore();
    void loseLife();
    /// The lost heart has broken: the level starts again.
    void liveparticleCallback();
    void goToNextLevel();

    /// Saves a level that is still being played, to be taken up again.
    void saveGameState();
    void menuHomeCallback(engine::MenuItem* sender) override;
    void menuRankCallback(engine::MenuItem* sender);
    void menuReplayCallback(engine::MenuItem* sender);

    ArcadeGameLayer* board_ = nullptr;
    LevelUpPanel* levelUpPanel_ = nullptr;
    GameOverPanel* gameOverPanel_ = nullptr;

    // What the level's end came to, once it has been saved.
    std::optional<unsigned> finalScore_;
    int timeBonus_ = 0;
    std::optional<int> medal_;
};

}  // namespace vortle
