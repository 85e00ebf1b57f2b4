/*
 * Starts the whole game, closing an earlier one before the new application is built, and closes it
 * before missing resources are checked.
 */
#include "support/game/GameTest.h"

#include "app/GameApplication.h"

namespace support {

void GameTest::start(const std::string& scene, std::uint64_t seed) {
    stop();
    startApplication(std::make_unique<vortle::GameApplication>(scene), seed);
}

void GameTest::TearDown() {
    stop();
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

}  // namespace support
