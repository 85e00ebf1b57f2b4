// A season game that is played for points: the level's score and a bonus for every second to spare.
#pragma once

#include "modes/screens/game/SeasonScene.h"

namespace vortle {

class ScoredScene : public SeasonScene {
protected:
    using SeasonScene::SeasonScene;

    void prepareClearedPanel() override;
    Record createRecord() override;

private:
    /// The time bonus counts from the last resume.
    void onResumed() override { restartClock(); }
    void fillClearedPanel(ClearedPanel& panel) override;
    void fillFailedPanel(Panel& panel) override;
    bool beats(unsigned score, unsigned best) const override { return score > best; }
    void showResult(const Record& result) override;
    void levelFailedFinalCallback() override;

    engine::Label* totalScoreLabel_ = nullptr;
    engine::Label* timeBonusLabel_ = nullptr;
    engine::Label* failedScoreLabel_ = nullptr;
    int timeBonus_ = 0;
};

}  // namespace vortle
