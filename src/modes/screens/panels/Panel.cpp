/*
 * Provides the board, the labels, the button rows and the animations shared by the panels. A panel
 * starts hidden and is brought up by popIn, which scales it, or by slideIn, which moves it;
 * slideOut takes it away again. Position zero is a panel's place on screen, and the slides run
 * between that and a waiting place further down. Titles and bottom buttons are laid out against
 * the board, so they belong to panels that have one.
 */
#include "modes/screens/panels/Panel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Menu.h"
#include "modes/screens/Widgets.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/TextFactory.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/util/U.h"

namespace vortle {

namespace {

namespace act = engine::act;
using engine::MenuItem;
using engine::Vec2;

constexpr int kTitleZ = 1;
constexpr int kTextZ = 2;

constexpr float kPopStartScale = 0.2F;
constexpr float kPopPeakScale = 1.2F;
constexpr float kPopGrowSeconds = 0.3F;
constexpr float kPopSettleSeconds = 0.2F;
constexpr float kSlideOutSeconds = 0.2F;
constexpr float kStampStartScale = 3;
constexpr float kStampSeconds = 0.7F;

// Half a screen below the panel's resting position of zero.
Vec2 waitingPlace() {
    return {0, -Layout::HALF_HEIGHT};
}

/// The stars and the badge are drawn well above the boxes that they are placed by.
Vec2 drawnOffset(const engine::Sprite& picture) {
    // The distance from the middle of the whole frame to the middle of its drawn part. In a frame
    // of 100 by 100 whose drawn part is centred on (50, 80) it is (0, 30). A picture without a
    // frame gets no offset.
    const engine::SpriteFrame* frame = picture.frame();
    return frame ? frame->bounds().centre() - frame->size().centre() : Vec2();
}

}  // namespace

Panel::Panel(const char* boardPicture) {
    if (boardPicture)
        board_ = addPicture(this, boardPicture, 0, {Layout::LEVEL_LAYER_BG_X, Layout::LEVEL_LAYER_BG_Y});
    setVisible(false);
    setTouchEnabled(true);
}

engine::Node* Panel::addTitle(const char* picture) {
    Node* title = U::getSpriteOfLocale(picture);
    addChild(title, kTitleZ);
    LayoutUtils::inCentreTop(board_, title, Layout::LEVEL_LAYER_TOP_GAP, 0);
    return title;
}

engine::Label* Panel::addWord(const char* textKey, float scale) {
    auto* word =
        addLabel(this, TextFactory::sharedInstance()->get(textKey), AssetsHelper::getPauseFont(), kTextZ);
    word->setScale(scale);
    return word;
}

engine::Label* Panel::createWordLabel(const char* textKey) {
    return addLabel(this, TextFactory::sharedInstance()->get(textKey), AssetsHelper::FONT_DEFAULT_SMALL,
                    kTextZ);
}

engine::Label* Panel::addNumber(const std::string& text) {
    return addLabel(this, text, AssetsHelper::FONT_TOP_SCORE, kTextZ);
}

void Panel::addMenu(const std::vector<MenuItem*>& buttons, int z) {
    addChild(engine::Menu::createAtOrigin(buttons), z);
}

// The right button may be null and is then not placed. The centre call takes its vertical gap
// before the horizontal one, unlike the two corner calls, so all the buttons get the same height.
void Panel::addBottomButtons(MenuItem* left, MenuItem* middle, MenuItem* right, int gap) {
    LayoutUtils::inLeftBottom(board_, left, Layout::LEVEL_LAYER_LEFT_GAP, gap);
    LayoutUtils::inCentreBottom(board_, middle, gap, 0);
    if (right) LayoutUtils::inRightBottom(board_, right, Layout::LEVEL_LAYER_RIGHT_GAP, gap);
    addMenu({left, middle, right}, 1);
}

void Panel::popIn(std::function<void()> then) {
    setVisible(true);
    setScale(kPopStartScale);
    // The scale goes from 0.2 up to 1.2 in 0.3 seconds and back to 1 in 0.2, so `then` runs half a
    // second after the call.
    runAction(act::sequence({act::scaleTo(kPopGrowSeconds, kPopPeakScale), act::scaleTo(kPopSettleSeconds, 1),
                             act::call(std::move(then))}));
}

void Panel::slideIn(float seconds) {
    // It may still be on its way out, about to hide.
    stopAllActions();
    // Only a hidden panel starts from below. One caught while sliding out turns round where it is,
    // without a jump.
    if (!isVisible()) setPosition(waitingPlace());
    setVisible(true);
    // Undoes the switch-off in slideOut.
    setTouchEnabled(true);
    runAction(act::moveTo(seconds, {}));
}

void Panel::slideOut() {
    stopAllActions();
    // Touches stop at once, while the panel stays visible until the slide has ended.
    setTouchEnabled(false);
    runAction(act::sequence({act::moveTo(kSlideOutSeconds, waitingPlace()), act::hide()}));
}

bool Panel::onTouchBegan(const engine::Touch& touch) {
    // Touches outside the board are left to others, and a panel without a board takes none here.
    return board_ && board_->containsWorldPoint(touch.location);
}

// `from` is added to the picture's present position, so `travel` has to be its opposite for the
// picture to end where it was placed. From (100, 200) with `from` (-50, -50) it starts at (50,
// 150), and a travel of (50, 50) brings it back. The shrinking and the move run side by side for
// the same time, and `then` follows the move.
void Panel::stamp(Node* picture, Vec2 from, Vec2 travel, float finalScale, std::function<void()> then) {
    picture->setVisible(true);
    picture->setPosition(picture->position() + from);
    picture->setScale(kStampStartScale);
    picture->runAction(act::scaleTo(kStampSeconds, finalScale));
    picture->runAction(act::sequence({act::moveBy(kStampSeconds, travel), act::call(std::move(then))}));
}

void Panel::showStarExploading(const engine::Sprite& picture) {
    auto* burst = engine::ParticleSystem::create("effects/star_exploding.plist");
    // Each call creates a new burst, so a finished one has to remove itself or they would pile up
    // on the panel.
    burst->setRemoveWhenDone(true);
    burst->setPosition(picture.position() + drawnOffset(picture));
    addChild(burst, 1);
}

}  // namespace vortle
