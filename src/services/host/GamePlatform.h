// Paces the interstitials by the number of games started, and opens the host's rating page.
#pragma once

#include <memory>

#include "services/host/PlatformDelegate.h"
#include "services/settings/GameModes.h"

namespace vortle {

class GamePlatform {
public:
    static GamePlatform* sharedInstance();

    /// Starts counting afresh.
    void init();

    /// Counts one game; all modes count alike.
    void addPlayTimes(GameModes mode);
    /// Shows an interstitial once two or three games, by chance, have been started since the last one.
    void showSpotAD();
    void showSpotAdDirect();
    void rateMe();

private:
    GamePlatform() { init(); }

    std::unique_ptr<PlatformDelegate> delegate_;
    int playTimes_ = 0;
};

}  // namespace vortle
