// Leaves interstitials to the host activity, or to whatever answers in its name.
#pragma once

#include "services/host/HostMethods.h"
#include "services/host/PlatformDelegate.h"

namespace vortle {

class AndroidPlatformDelegate : public PlatformDelegate {
public:
    void showSpotAD() override { engine::host::call(hostmethods::kShowSpotAd); }
};

}  // namespace vortle
