/*
 * Runs a menu screen whose content lies on a strip of pages moved sideways by the finger. A touch
 * is remembered where it begins, drags the strip while it moves, and on release turns a page, taps
 * or lets the strip settle back. currentPage_ decides where the strip and the white dot come to
 * rest. A subclass calls addPages before it adds anything to the strip, and supplies onTap and
 * goBack.
 */
#include "modes/screens/select/PagedScreen.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "modes/screens/Widgets.h"
#include "services/assets/AudioManager.h"
#include "services/layout/Layout.h"
#include "services/navigation/Navigation.h"
#include "services/ui/Buttons.h"

namespace vortle {

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr int kPagesZ = 5;
constexpr int kHeadingDrop = 125;
constexpr float kSettleSeconds = 0.2F;

}  // namespace

int PagedScreen::headingY() {
    return Layout::TOTAL_STAR_Y - kHeadingDrop;
}

void PagedScreen::startMenuScreen() {
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMenuMusic();
    setKeysEnabled(true);
    slideIn();
}

engine::Node* PagedScreen::addBackButton(std::string_view stem, Vec2 position) {
    auto* button = makeButton(stem, [this](engine::MenuItem*) { menuBackCallback(); });
    button->setPosition(position);
    controlsLayer()->addChild(engine::Menu::createAtOrigin({button}), 1);
    return button;
}

void PagedScreen::addBackdrop() {
    addPicture(this, "black.png", 0, Layout::centre());
    addPicture(this, "game_dialog.png", 0, Layout::centre());
}

void PagedScreen::addPages(int count, int spacing, int dotsY) {
    pageCount_ = count;
    spacing_ = spacing;
    strip_ = engine::Layer::create();
    contentLayer()->addChild(strip_, kPagesZ);

    auto* dots = engine::Layer::create();
    // The row is shifted left by half its length to centre it. With a last page of 2 and a dot gap
    // of 30, the dots lie 30 left of the middle, on it and 30 right of it.
    dots->setPosition({Layout::HALF_WIDTH - lastPage() * Layout::PAGE_DOT_GAP / 2, dotsY});
    controlsLayer()->addChild(dots, kPagesZ);
    for (int page = 0; page < count; ++page) {
        addPicture(dots, "page_dot_black.png", 0, {page * Layout::PAGE_DOT_GAP, 0});
    }
    currentDot_ = addPicture(dots, "page_dot_white.png", 1);
    // Touches are enabled last because their handlers use the strip and the dot created above.
    setTouchEnabled(true);
}

bool PagedScreen::onTouchBegan(const engine::Touch& touch) {
    touchBeginPoint_ = touch.location;
    return true;
}

void PagedScreen::onTouchMoved(const engine::Touch& touch) {
    // Only the horizontal part of the movement counts, so the strip can't be dragged up or down.
    strip_->setPosition(strip_->position() + Vec2(touch.location.x - touch.previousLocation.x, 0));
}

void PagedScreen::onTouchEnded(const engine::Touch& touch) {
    const Vec2 travel = touch.location - touchBeginPoint_;
    // A long stroke turns one page, with the clamp stopping it at either end. A very short one is
    // a tap, and a length in between changes nothing, so the strip just settles back.
    if (travel.length() > Layout::WORLD_GESTURE_LENGTH) {
        currentPage_ = std::clamp(currentPage_ + (travel.x < 0 ? 1 : -1), 0, lastPage());
    } else if (travel.length() <= Layout::WORLD_CLICK_MOVE_LENGTH && !isLeaving()) {
        // Adding the pages passed turns the screen point into a strip point: on page 1 with a
        // spacing of 640, a touch at x 100 becomes 740. A tap that hits something skips the
        // settling.
        if (onTap(touch.location + Vec2(currentPage_ * spacing_, 0))) return;
    }
    settle();
}

void PagedScreen::settle() {
    // The strip moves left as the page number grows, while the dot moves right. Page 2 with a
    // spacing of 640 puts the strip at -1280.
    strip_->runAction(act::moveTo(kSettleSeconds, {-currentPage_ * spacing_, 0}));
    currentDot_->runAction(act::moveTo(kSettleSeconds, {currentPage_ * Layout::PAGE_DOT_GAP, 0}));
}

void PagedScreen::onKeyReleased(engine::Key key) {
    // The key takes the same path as the button, and so the same check and sound.
    if (key == engine::Key::Back) menuBackCallback();
}

void PagedScreen::menuBackCallback() {
    // Once the screen is leaving, further presses are ignored, so goBack isn't started a second
    // time.
    if (isLeaving()) return;
    AudioManager::playButton();
    goBack();
}

void PagedScreen::leaveFor(SceneId next) {
    // The next scene is made before anything moves, and if that fails this screen simply stays.
    // The callback holds its own reference, which keeps the scene alive until the slide has ended.
    const engine::Ref<engine::Scene> scene = Navigation::make(next);
    if (scene) slideOut([scene] { engine::Director::instance().replaceScene(scene); }, screensToSlideOut());
}

}  // namespace vortle
