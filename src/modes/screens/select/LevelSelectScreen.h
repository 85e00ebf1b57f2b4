// The choice of a level of the current season: pages of blocks, each with its number and stars or a lock.
#pragma once

#include <vector>

#include "modes/screens/Campaign.h"
#include "modes/screens/select/PagedScreen.h"

namespace vortle {

class LevelSelectScreen : public PagedScreen {
public:
    bool init() override;

protected:
    LevelSelectScreen(const char* name, const Campaign& campaign) : PagedScreen(name), campaign_(campaign) {}

    int season() const { return season_; }
    /// The season's star total, unless a mode has more to tell.
    virtual void addHeading() { addStarsOfSeason(headingY()); }
    void addStarsOfSeason(int y);
    /// The stars that an unlocked level's block shows.
    virtual int starsOf(int id) const;

private:
    void initWithSeasonId(int season);
    void addBlock(engine::Node* batch, int number);
    bool onTap(engine::Vec2 point) override;
    void goToGameScene(int number);
    void goBack() override { leaveFor(campaign_.seasonSelect); }

    const Campaign& campaign_;
    int season_ = 1;
    /// Those of the unlocked levels, in order.
    std::vector<engine::Node*> blocks_;
};

}  // namespace vortle
