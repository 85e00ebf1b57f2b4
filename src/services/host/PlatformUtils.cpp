/*
 * Asks the host for its version, falling back to -1 without an answer.
 */
#include "services/host/PlatformUtils.h"

#include "services/host/HostMethods.h"

namespace vortle {

void PlatformUtils::init() {
    mPlatformVersion = engine::host::call(hostmethods::kGetPlatformVersion, {0}).value_or(kUnknownVersion);
}

}  // namespace vortle
