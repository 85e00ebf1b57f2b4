/*
 * Counts games towards the next interstitial and passes each one on to the delegate that `init`
 * creates. The count restarts whenever one is requested here, shown or not.
 */
#include "services/host/GamePlatform.h"

#include "engine/base/Random.h"
#include "services/host/AndroidPlatformDelegate.h"
#include "services/host/HostMethods.h"

namespace vortle {
namespace {

constexpr int kFewestGamesBetweenAds = 2;
constexpr int kMostGamesBetweenAds = 3;

}  // namespace

GamePlatform* GamePlatform::sharedInstance() {
    static GamePlatform instance;
    return &instance;
}

void GamePlatform::init() {
    playTimes_ = 0;
    delegate_ = std::make_unique<AndroidPlatformDelegate>();
}

void GamePlatform::addPlayTimes(GameModes) {
    ++playTimes_;
}

void GamePlatform::showSpotAD() {
    // Drawn afresh at each call: with two games counted, an odd draw goes ahead and an even one
    // returns.
    const bool oddDraw = engine::random::next() % 2 == 1;
    if (playTimes_ < (oddDraw ? kFewestGamesBetweenAds : kMostGamesBetweenAds)) return;
    showSpotAdDirect();
    playTimes_ = 0;
}

void GamePlatform::showSpotAdDirect() {
    delegate_->showSpotAD();
}

void GamePlatform::rateMe() {
    engine::host::call(hostmethods::kRateMe);
}

}  // namespace vortle
