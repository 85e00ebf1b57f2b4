// The game screen of a mode whose levels lie in seasons. A cleared level is recorded and unlocks the next;
// a mode says what a play is worth, and writes that on the cleared and failed panels.
#pragma once

#include <array>
#include <optional>

#include "core/records/Record.h"
#include "modes/screens/Campaign.h"
#include "modes/screens/game/GameScene.h"
#include "modes/screens/panels/ClearedPanel.h"

namespace vortle {

class SeasonScene : public GameScene {
public:
    /// How the modes' panels differ.
    struct PanelStyle {
        /// Added to the usual gap above the level's name on the pause panel.
        int pauseNameDrop;
        /// Added to the usual gap under the buttons of the cleared and failed panels.
        int endButtonsLift;
        /// Clearing one of these asks for a rating.
        std::array<std::optional<int>, 2> rateLevels;
    };

protected:
    SeasonScene(const char* name, const Campaign& campaign, const Style& style, const PanelStyle& panelStyle);

    int currentLevel() const final { return campaign_.currentLevel(); }
    void initPanels() override;
    Panel& pausePanel() const { return *pausePanel_; }
    ClearedPanel& clearedPanel() const { return *clearedPanel_; }
    /// The level's record; 0 when there is none.
    unsigned bestScore() const;

    virtual void fillClearedPanel(ClearedPanel& panel) = 0;
    virtual void fillFailedPanel(Panel& panel) = 0;
    virtual void placeRateButtons(Node* rate, Node* noThanks) const;

    /// The cleared panel is about to pop in; the record is still the old one.
    virtual void prepareClearedPanel() = 0;
    /// What this play is worth.
    virtual Record createRecord() = 0;
    virtual bool beats(unsigned score, unsigned best) const = 0;
    /// The cleared panel has popped in.
    virtual void showResult(const Record& result) = 0;
    void levelFailedFinalCallback() override;

private:
    int levelNumber() const override { return levelids::numberOf(currentLevel()); }
    void initPauseLayer();
    void initLevelClearedLayer();
    void initLevelFailedLayer();
    void initRatemeLayer();
    void addEndButtons(Panel& panel, bool offersNextLevel);

    void showLevelCleared() override;
    void levelClearedCallback();
    void keepResult() override;
    void showRateMeLayer();

    void menuReplayCallback(engine::MenuItem* sender);
    void menuNextLevelCallback(engine::MenuItem* sender);
    void menuSelectLevelCallback(engine::MenuItem* sender);
    void menuRatemeCallback(engine::MenuItem* sender);
    void menuNothanksCallback(engine::MenuItem* sender);

    const Campaign& campaign_;
    const PanelStyle panelStyle_;
    Panel* pausePanel_ = nullptr;
    ClearedPanel* clearedPanel_ = nullptr;
    Panel* ratePanel_ = nullptr;
    Node* rateMask_ = nullptr;
    /// Set once it has been saved.
    std::optional<Record> result_;
    bool isNewHighScore_ = false;
};

}  // namespace vortle
