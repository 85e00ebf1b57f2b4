// The game screen of the Challenge mode. A play's result is the seconds or the shots it took, the fewer the
// better, and the levels that bring in a new kind of goal stop for a page of help.
#pragma once

#include "engine/scene/Scene.h"
#include "modes/screens/game/SeasonScene.h"

namespace vortle {

class ChallengeGameLayer;

class ChallengeScene : public SeasonScene {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<ChallengeScene>(); }
    ChallengeScene();

private:
    TrackLayer* makeGameLayer(const Level& level) override;
    void initPanels() override;
    void fillClearedPanel(ClearedPanel& panel) override;
    void fillFailedPanel(Panel& panel) override;
    void placeRateButtons(Node* rate, Node* noThanks) const override;

    void initHelpLayer();
    void showHelpLayer();
    void pauseGameWaitHelpShow();
    void menuHelpBackButtonCallBack(engine::MenuItem* sender);
    bool canResume() const override { return !isHelpOpen_; }

    bool hasTimeLimit() const { return level().getMaxTime() > 0; }
    int calcPlayTime() const override;
    void prepareClearedPanel() override;
    Record createRecord() override;
    bool beats(unsigned score, unsigned best) const override { return score < best; }
    void showResult(const Record& result) override;
    void levelFailedCallback() override;

    ChallengeGameLayer* board_ = nullptr;
    Panel* helpPanel_ = nullptr;
    engine::Label* finalScoreLabel_ = nullptr;
    bool isHelpOpen_ = false;
    /// The help came up over the pause panel, which it gives way to again.
    bool wasPausedBeforeHelp_ = false;
};

}  // namespace vortle
