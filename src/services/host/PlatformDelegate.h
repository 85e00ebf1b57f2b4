// Shows an interstitial on behalf of `GamePlatform`. This base stands for a platform that has none.
#pragma once

namespace vortle {

class PlatformDelegate {
public:
    virtual ~PlatformDelegate() = default;
    virtual void showSpotAD() {}
};

}  // namespace vortle
