/*
 * Sets up the home screen and carries a press through to the next one. Tags tie the steps
 * together: addEntry stores one on the button, button() finds it again, and menuTouchCallback
 * turns the sender's tag into an Opener. That Opener runs at the end of an action sequence on the
 * Continue button, once the slides have had their time. Building the buttons depends on order, as
 * an entry placed below another needs that one in mainMenu_ already.
 */
#include "front/MenuScene.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "front/ExitDialog.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/AudioManager.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/settings/Config.h"
#include "services/ui/Buttons.h"

namespace vortle {
namespace {

namespace act = engine::act;
using engine::MenuItem;
using engine::Node;
using engine::Vec2;
using enum MenuTag;

constexpr int kButtonsZ = 10;
constexpr int kLogoZ = 10;
constexpr int kExitDialogZ = 20;

constexpr int kButtonGap = 25;
constexpr int kHelpBelowStatistics = 210;
constexpr int kLogoStartAboveScreen = 100;
constexpr int kLogoRestBelowMark = 170;

constexpr float kLogoFadeSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;

struct Bounce {
    float seconds;
    float aboveTarget;
};

// Offsets from the resting height, ending in 0 so that the node stops exactly there. For a target
// y of 600 it passes 560, 635, 568, 635, 585 and 615 before 600, in 1.25 s altogether.
constexpr Bounce kBounces[] = {{0.4f, -40},  {0.2f, 35}, {0.15f, -32}, {0.15f, 35},
                               {0.15f, -15}, {0.1f, 15}, {0.1f, 0}};

void slideTo(Node* node, Vec2 target) {
    // A bounce still under way would go on moving the node against the slide.
    node->stopAllActions();
    node->runAction(act::moveTo(kSlideSeconds, target));
}

void slideOffLeft(Node* node) {
    // Half a width beyond the edge takes a node anchored at its centre just out of view: one 200
    // wide goes to x = -100, with its right side at 0.
    slideTo(node, {-node->contentSize().width / 2, node->position().y});
}

// With two screens the node goes one screen width further in the same time, and so moves faster.
void slideOffRight(Node* node, int screens = 1) {
    slideTo(node, Vec2(screens * Layout::WIDTH, node->position().y) + Vec2(node->contentSize().width / 2, 0));
}

void slideOffBottom(Node* node) {
    slideTo(node, {node->position().x, -node->contentSize().height / 2});
}

Vec2 justAboveScreen(const Node* logo) {
    // Half the logo's height above the top edge, so that a logo anchored at its centre is wholly
    // outside.
    return Vec2(Layout::MENU_LOGO_X, Layout::HEIGHT) + Vec2(0, logo->contentSize().height / 2);
}

}  // namespace

engine::Scene* MenuScene::scene() {
    return engine::Scene::createWith<MenuScene>();
}

bool MenuScene::init() {
    engine::log("MenuScene init");
    AssetsHelper::loadMenuScene();
    AudioManager::stopMusic();
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();

    for (const char* name : {"menu_bg.png", "border.png"}) {
        auto* picture = engine::Sprite::createWithFrameName(name);
        picture->setPosition(Layout::centre());
        addChild(picture);
    }
    initLogo();
    initButtons();
    exitDialog_ = engine::makeAndInit<ExitDialog>();
    addChild(exitDialog_, kExitDialogZ);

    setKeysEnabled(true);
    return true;
}

void MenuScene::initLogo() {
    logo_ = engine::Sprite::createWithFrameName("logo.png");
    logo_->setPosition(justAboveScreen(logo_) + Vec2(0, kLogoStartAboveScreen));
    addChild(logo_, kLogoZ, static_cast<int>(Logo));
    logo_->runAction(act::fadeIn(kLogoFadeSeconds));
    // Runs beside the fade, not after it: goToScreen stops no earlier action, unlike slideTo.
    goToScreen(logo_, {Layout::MENU_LOGO_X, Layout::MENU_LOGO_Y - kLogoRestBelowMark});
}

void MenuScene::goToScreen(Node* node, Vec2 target) {
    std::vector<engine::Action*> moves;
    for (const Bounce& bounce : kBounces) {
        moves.push_back(act::moveTo(bounce.seconds, target + Vec2(0, bounce.aboveTarget)));
    }
    node->runAction(act::sequence(moves));
}

void MenuScene::initButtons() {
    // A menu at the origin lets the items use the screen coordinates from Layout directly.
    mainMenu_ = engine::Menu::createAtOrigin();
    addChild(mainMenu_, kButtonsZ);

    const int top = Layout::MENU_BUTTON_TOP_Y;
    addEntry(Continue, "continue")->setPosition({Layout::MENU_BUTTON_TOP_X, top});
    addEntryBelow(Continue, Puzzle, "puzzle");
    addEntryBelow(Puzzle, Fantasy, "fantasy")->setVisible(false);
    // Placed below Puzzle like the hidden Fantasy entry, so that no gap shows between the visible
    // ones.
    addEntryBelow(Puzzle, Adventure, "adventure");
    addEntryBelow(Adventure, Arcade, "arcade");
    addEntry(Statistics, "achievements")->setPosition({Layout::MENU_RANK_X, top});
    addEntry(Help, "help")->setPosition({Layout::MENU_RANK_X, top - kHelpBelowStatistics});

    // The two switches have callbacks of their own and bypass addEntry, so pressing them does not
    // leave the menu. They still get tags, by which slideAway finds them.
    auto* musicItem = makeButton("music", this, &MenuScene::menuMusicCallback);
    showSwitchState(musicItem, "music", Config::isMusicOn());
    musicItem->setPosition({Layout::MENU_RANK_X, Layout::MENU_RANK_Y});
    mainMenu_->addChild(musicItem, 0, static_cast<int>(Music));

    auto* soundItem = makeButton("sound", this, &MenuScene::menuSoundCallback);
    showSwitchState(soundItem, "sound", Config::isSoundOn());
    soundItem->setPosition({Layout::MENU_SOUND_X, Layout::MENU_SOUND_Y});
    mainMenu_->addChild(soundItem, 0, static_cast<int>(Sound));

    // Each pair names an entry that already exists and the one to put below it, so the order
    // matters. Cards and Blocks both hang below Chess and share one place, which does not show
    // while they are hidden.
    constexpr std::pair<MenuTag, MenuTag> kBonusEntries[] = {
        {Statistics, Bubbles}, {Bubbles, Runner}, {Runner, Chess}, {Chess, Cards}, {Chess, Blocks}};
    for (const auto& [above, tag] : kBonusEntries)
        addEntryBelow(above, tag, "achievements")->setVisible(false);
}

MenuItem* MenuScene::addEntry(MenuTag tag, std::string_view stem) {
    auto* entry = makeButton(stem, this, &MenuScene::menuTouchCallback);
    mainMenu_->addChild(entry, 0, static_cast<int>(tag));
    return entry;
}

MenuItem* MenuScene::addEntryBelow(MenuTag above, MenuTag tag, std::string_view stem) {
    auto* entry = addEntry(tag, stem);
    LayoutUtils::outCentreBottom(button(above), entry, kButtonGap, 0);
    return entry;
}

Node* MenuScene::button(MenuTag tag) const {
    // Looks among the menu's children, so Logo cannot be found this way: the logo is a child of
    // the scene itself.
    return mainMenu_->childByTag(static_cast<int>(tag));
}

void MenuScene::menuTouchCallback(MenuItem* sender) {
    // The menu stays enabled under the quit dialog, so entry presses are turned away here.
    if (exitDialog_->isExitShowing()) return;
    AudioManager::playButton();
    // Must come before the sequence on Continue below, because slideTo stops a node's actions and
    // would cancel the opener.
    slideAway();

    const Opener opener = openerFor(static_cast<MenuTag>(sender->tag()));
    // Continue carries the sequence whichever entry was pressed. Its fade lasts as long as the
    // slides, so the next screen opens when they end.
    button(Continue)->runAction(act::sequence({act::fadeOut(kSlideSeconds), act::call(opener)}));
}

void MenuScene::slideAway() {
    // The entries hidden in initButtons are left out, as there is nothing to see of them.
    for (const MenuTag tag : {Continue, Adventure}) slideOffRight(button(tag));
    for (const MenuTag tag : {Puzzle, Arcade}) slideOffLeft(button(tag));
    for (const MenuTag tag : {Statistics, Help}) slideOffRight(button(tag), 2);
    for (const MenuTag tag : {Sound, Music}) slideOffBottom(button(tag));
    slideTo(logo_, justAboveScreen(logo_));
}

void MenuScene::menuMusicCallback(MenuItem* sender) {
    toggleMenuMusic(sender, "music");
}

void MenuScene::menuSoundCallback(MenuItem* sender) {
    const bool on = !Config::isSoundOn();
    Config::setSound(on);
    // The setting is stored first, and the click then sounds when turning on but not when turning
    // off.
    if (on) AudioManager::playButton();
    showSwitchState(sender, "sound", on);
}

void MenuScene::onKeyReleased(engine::Key key) {
    // Back opens the dialog and, pressed again, closes it. Key events are switched on at the end
    // of init.
    if (key == engine::Key::Back) exitDialog_->toggle();
}

}  // namespace vortle
