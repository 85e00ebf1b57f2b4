// The choice of a season: a page for each, then one that promises more. A locked season says what it takes.
#pragma once

#include <vector>

#include "modes/screens/Campaign.h"
#include "modes/screens/select/PagedScreen.h"

namespace vortle {

class SeasonSelectScreen : public PagedScreen {
public:
    /// A lift is the distance of a picture's centre above the screen's middle.
    struct Look {
        void (*loadSheets)();
        const char* seasonPicture;  ///< A pattern, for the season's number.
        int seasonLift;
        const char* comingPicture;
        int comingLift;
        const char* unlockHint;  ///< A pattern, for the number of the season before.
        int hintGap;
        bool showsLock;
        bool showsSeasonStars;
    };

    bool init() override;

protected:
    SeasonSelectScreen(const char* name, const Campaign& campaign, const Look& look);

    /// The mode's star total, unless a mode has more to tell.
    virtual void addHeading();
    void addStarsOfAllSeasons(engine::Node* parent, int y) const;

private:
    struct Page {
        engine::Node* picture;
        engine::Node* unlockHint;  ///< Null when the season is open.
    };

    void addSeason(int season, bool isLocked);
    void addSeasonStars(int season, engine::Vec2 centre);
    bool onTap(engine::Vec2 point) override;
    void bounce(engine::Node* hint);
    void challegenTouchState() { isLockAnimating_ = false; }
    void goToLevelScene(int season);
    void goBack() override { leaveFor(SceneId::Menu); }
    int screensToSlideOut() const override { return currentPage() + 1; }

    const Campaign& campaign_;
    const Look& look_;
    std::vector<Page> pages_;
    bool isLockAnimating_ = false;
};

}  // namespace vortle
