// The home screen. A press slides all buttons away and then opens the chosen screen. The entries of the
// Fantasy mode and of the bonus games are there, but hidden.
#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "front/MenuTag.h"
#include "services/ui/Screen.h"

namespace vortle {

class ExitDialog;

class MenuScene : public Screen {
public:
    static engine::Scene* scene();

    MenuScene() : Screen("MenuScene") {}
    bool init() override;
    void onKeyReleased(engine::Key key) override;

private:
    using Opener = void (*)();

    void initLogo();
    void initButtons();
    engine::MenuItem* addEntry(MenuTag tag, std::string_view stem);
    engine::MenuItem* addEntryBelow(MenuTag above, MenuTag tag, std::string_view stem);
    Node* button(MenuTag tag) const;
    /// Bounces a node into its place.
    static void goToScreen(Node* node, engine::Vec2 target);
    void slideAway();

    void menuTouchCallback(engine::MenuItem* sender);
    void menuMusicCallback(engine::MenuItem* sender);
    void menuSoundCallback(engine::MenuItem* sender);

    // What the entries open (MenuSceneOpeners.cpp).
    static Opener openerFor(MenuTag tag);
    static void menuContinueCallback();
    static void menuPuzzleCallback();
    static void menuFantasyCallback();
    static void menuArcadeCallback();
    static void menuAdventureCallback();
    static void menuAchivementCallback();
    static void menuChanggleHelpCallback();
    static void menuRBubbleCallback();
    static void menuRcandyCallback();
    static void menuRChessCallback();
    static void menuRDizhuCallback();
    static void menuRPlomCallback();
    /// The tower defense has no entry.
    static void menuTDefCallback() {}

    Node* logo_ = nullptr;
    engine::Menu* mainMenu_ = nullptr;
    ExitDialog* exitDialog_ = nullptr;
};

}  // namespace vortle
