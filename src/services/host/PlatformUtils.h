// The host's version, asked for once at start-up.
#pragma once

namespace vortle {

class PlatformUtils {
public:
    static void init();
    /// -1 before `init`, and when the host does not tell.
    static int getPlatformVersion() { return mPlatformVersion; }

private:
    static constexpr int kUnknownVersion = -1;
    static inline int mPlatformVersion = kUnknownVersion;
};

}  // namespace vortle
