/*
 * Lays out one page per season on the sliding strip, closed by a page with a picture of what is to
 * come, and answers taps on the seasons. init() settles which seasons are open, then addSeason()
 * fills pages_ in season order, so a page's place in that list plus one is its season. A null
 * unlockHint marks an open season. onTap() relies on both: an open season leads to its level
 * screen, and a locked one makes its hint bounce.
 */
#include "modes/screens/select/SeasonSelectScreen.h"

#include "core/records/AchivementManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "modes/screens/Widgets.h"
#include "services/assets/AssetsHelper.h"
#include "services/assets/AudioManager.h"
#include "services/layout/BTouchHelper.h"
#include "services/layout/Layout.h"
#include "services/layout/LayoutUtils.h"
#include "services/settings/GameConfig.h"
#include "services/util/BallUtils.h"

namespace vortle {

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr int kSeasonStarsDrop = 10;
constexpr float kBounceSeconds = 0.2F;
constexpr float kBounceScale = 0.8F;

// Page 0 is at the screen's middle and page 2 is two picture widths to its right. The step must
// equal the spacing given to addPages(), or the pictures would drift away from the places where
// the strip comes to rest.
Vec2 placeOnPage(int page, int lift) {
    return Layout::centre() + Vec2(page * Layout::WORLD_PIC_WIDTH, lift);
}

}  // namespace

// Both objects are kept by reference, so they must outlive the screen.
SeasonSelectScreen::SeasonSelectScreen(const char* name, const Campaign& campaign, const Look& look)
    : PagedScreen(name), campaign_(campaign), look_(look) {}

bool SeasonSelectScreen::init() {
    // Comes before maxSeason() is read, because the locks are drawn once from that value and are
    // not updated later.
    campaign_.unlockSeasons();
    const int maxSeason = campaign_.maxSeason();
    engine::log("maxUnlockSeason:%d", maxSeason);

    look_.loadSheets();
    startMenuScreen();
    addBackdrop();
    addHeading();
    // Creates the strip that addSeason() and the closing picture need. With 3 seasons there are 4
    // pages, and lastPage() is 3, the one for the closing picture.
    addPages(campaign_.seasonCount + 1, Layout::WORLD_PIC_WIDTH, Layout::PAGE_DOT_Y);
    // With maxSeason at 2, seasons 1 and 2 are open and season 3 is locked.
    for (int season = 1; season <= campaign_.seasonCount; ++season) addSeason(season, season > maxSeason);
    addPicture(strip(), look_.comingPicture, 0, placeOnPage(lastPage(), look_.comingLift));

    engine::Node* back = addBackButton("back", {Layout::BACK_LEVEL_X, Layout::BACK_LEVEL_Y});
    BallUtils::shake(back, Layout::SHAKE_MIN, Layout::SHAKE_MAX);
    return true;
}

void SeasonSelectScreen::addHeading() {
    addStarsOfAllSeasons(contentLayer(), headingY());
}

void SeasonSelectScreen::addStarsOfAllSeasons(engine::Node* parent, int y) const {
    addStarTotal(parent, AchivementManager::sharedAchivementManager()->getAllStar(campaign_.mode),
                 campaign_.seasonCount * Campaign::kStarsPerSeason, y);
}

void SeasonSelectScreen::addSeason(int season, bool isLocked) {
    const Vec2 centre = placeOnPage(season - 1, look_.seasonLift);
    Page page{addPicture(strip(), engine::format(look_.seasonPicture, season), 0, centre), nullptr};
    if (isLocked) {
        if (look_.showsLock) addPicture(strip(), "season_lock.png", 1, centre);
        // The hint names the season before, so season 3 is told about season 2. It gets its place
        // only from the next call, which sets it against the season's picture.
        page.unlockHint = addPicture(strip(), engine::format(look_.unlockHint, season - 1), 2);
        LayoutUtils::outCentreTop(page.picture, page.unlockHint, look_.hintGap, 0);
    } else if (look_.showsSeasonStars) {
        addSeasonStars(season, centre);
    }
    pages_.push_back(page);
}

void SeasonSelectScreen::addSeasonStars(int season, Vec2 centre) {
    const int stars = AchivementManager::sharedAchivementManager()->getSeasonStar(campaign_.mode, season);
    const auto* label = addLabel(strip(), engine::format("%d/%d", stars, Campaign::kStarsPerSeason),
                                 AssetsHelper::FONT_DEFAULT, 2, centre - Vec2(0, kSeasonStarsDrop));
    // The star hangs below the label's measured box, so the label has to be made first.
    addPicture(strip(), "star.png", 2, {centre.x, label->boundingBox().bottom() - Layout::WORLD_STAR_GAP});
}

// The closing page is not in pages_, so a tap on it answers false and the strip settles back. A
// locked season still answers true, as its tap has been used.
bool SeasonSelectScreen::onTap(Vec2 point) {
    for (int season = 1; season <= std::ssize(pages_); ++season) {
        const Page& page = pages_[season - 1];
        if (!BTouchHelper::isTouch(page.picture, point)) continue;
        AudioManager::playButton();
        engine::log("pTarget:%d", season);
        if (page.unlockHint) {
            bounce(page.unlockHint);
        } else {
            goToLevelScene(season);
        }
        return true;
    }
    return false;
}

void SeasonSelectScreen::bounce(engine::Node* hint) {
    if (isLockAnimating_) return;
    isLockAnimating_ = true;
    auto* shrink = act::scaleBy(kBounceSeconds, kBounceScale);
    hint->runAction(act::sequence({shrink, shrink->reverse(), act::call([this] { challegenTouchState(); })}));
}

void SeasonSelectScreen::goToLevelScene(int season) {
    // Set before leaving, because leaveFor() makes the next screen at once.
    GameConfig::setCurrentSeason(season);
    leaveFor(campaign_.levelSelect);
}

}  // namespace vortle
