// Brings the shared services up at start-up, and releases the long-lived ones when the player quits.
#pragma once

namespace vortle {

class GameModule {
public:
    /// The design size has to be set first.
    static void initLoad();
    static void end();
};

}  // namespace vortle
