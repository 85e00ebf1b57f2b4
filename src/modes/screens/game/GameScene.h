// The screen on which one level of any mode is played. It holds the track layer, hands it the player's
// touches, pauses it, and polls it for the level's end. A mode supplies the layer, the panels and what a
// level's end leads to.
#pragma once

#include <cstdint>
#include <string>

#include "modes/screens/panels/Panel.h"
#include "modes/track/LevelEndListener.h"
#include "modes/track/TrackLayer.h"
#include "services/settings/GameModes.h"
#include "services/ui/Screen.h"

namespace vortle {

class GameScene : public Screen, public LevelEndListener {
public:
    enum class Status { Playing, Paused, Cleared, Failed };

    /// How the modes' screens differ during play.
    struct Style {
        GameModes mode;
        /// The buttons in the bottom corners: x is the gap to the screen's side, y the height of the centre.
        engine::Vec2 pauseButton;
        engine::Vec2 doubleButton;
        bool offersDoubleSpeed;
        /// The back and menu keys pause and resume.
        bool takesKeys;
        /// The background of level 1 stays loaded when play moves on.
        bool keepsFirstMap;
    };

    /// With a level that cannot be played the screen stays empty, saves nothing and returns to the main menu.
    bool init() final;

    Status status() const { return status_; }
    /// Null when the level cannot be played.
    TrackLayer* gameLayer() const { return gameLayer_; }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;

protected:
    GameScene(const char* name, const Style& style) : Screen(name), style_(style) {}

    void onEnter() override;
    void onExit() override;

    // Set-up, in the order of calling.
    virtual int currentLevel() const = 0;
    virtual TrackLayer* makeGameLayer(const Level& level) = 0;
    virtual void onLevelOpened() {}
    /// Panels lie on each other in the order they are added.
    virtual void initPanels() = 0;
    /// What the frame calls the level.
    virtual int levelNumber() const = 0;

    // Play.
    /// Looks at the layer's flags, unless the level has ended.
    virtual void checkLevelEnd();
    virtual bool canPause() const { return !gameLayer_->getIsRollIn(); }
    virtual bool canResume() const { return true; }
    virtual void onPaused() {}
    virtual void onResumed() {}
    /// What the level has taken so far, in the unit that the mode counts.
    virtual int calcPlayTime() const;

    // The level's end.
    virtual void onLevelWon() {}
    /// The rest bonus has been shown and the game is dimmed.
    virtual void showLevelCleared() = 0;
    virtual void onLevelLost() {}
    virtual void levelFailedCallback();
    /// The failed panel has popped in.
    virtual void levelFailedFinalCallback() = 0;
    /// Saves what a level that has ended is worth, unless that has been done. It also runs when the screen is
    /// left, so that leaving in a hurry loses nothing.
    virtual void keepResult() = 0;

    const Level& level() const { return gameLayer_->level(); }
    /// The seconds of the level's normal time that the clock has not used.
    int spareSeconds() const;
    void restartClock(int secondsPlayed = 0);
    /// Shows an interstitial if one is due.
    static void showSpotAdCallback();
    void holdPlay();
    void releasePlay();

    /// Hidden until made visible.
    Node* addMask(int opacity);
    template <class PanelType, class... Arguments>
    PanelType* addPanel(Arguments&&... arguments) {
        auto* panel = engine::make<PanelType>(std::forward<Arguments>(arguments)...);
        addChild(panel, kPanelZ);
        return panel;
    }
    /// `place` follows the word for a level, as in "2-5".
    Panel* addPausePanel(const std::string& place, int nameInset, unsigned bestScore);
    void setFailedPanel(Panel* panel) { failedPanel_ = panel; }
    engine::MenuItem* makeHomeButton();
    engine::MenuItem* makePlayButton();
    engine::MenuItem* makeSoundButton();
    engine::MenuItem* makeMusicButton();

    /// Settles the level before another screen is opened. False when one has been asked for already.
    [[nodiscard]] bool leave();
    /// `leave` for a button of a panel, with its sound. False during play too.
    [[nodiscard]] bool leaveByButton();
    /// Frees the background of a level that is over.
    void unloadMap(const Level& played) const;

    virtual void menuHomeCallback(engine::MenuItem* sender);
    /// Lays a half-size photograph of the screen over it.
    void menuPhotoCallback(engine::MenuItem* sender);
    void menuCloseCallback(engine::MenuItem* sender);
    /// Frees the background of the level before the Arcade run's.
    void deleOldLevel() const;

private:
    static constexpr int kPanelZ = 12;

    void initButtons();
    void step();
    void levelCleared() final;
    void levelFailed();

    void menuPauseCallback(engine::MenuItem* sender);
    void menuPlayCallback(engine::MenuItem* sender);
    void menuDoubleCallback(engine::MenuItem* sender);
    void menuSoundCallback(engine::MenuItem* sender);
    void menuMusicCallback(engine::MenuItem* sender);

    const Style style_;
    TrackLayer* gameLayer_ = nullptr;
    Node* mask_ = nullptr;
    Panel* pausePanel_ = nullptr;
    Panel* failedPanel_ = nullptr;
    Status status_ = Status::Playing;
    /// The wall-clock second at which the clock started.
    std::int64_t startTime_ = 0;
    bool isDoubleSpeed_ = false;
    bool isLeaving_ = false;
};

}  // namespace vortle
