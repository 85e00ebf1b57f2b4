// The fixture for playing the whole game, in the test's own process. The test fails if a resource has gone
// missing by its end; one that means to lose some calls engine::forgetMissingResources().
#pragma once

#include "engine/io/Store.h"
#include "support/SceneTest.h"

namespace support {

class GameTest : public SceneTest {
protected:
    /// Launches the game at a scene of `--list-scenes`, or from its beginning.
    void start(const std::string& scene = {}, std::uint64_t seed = 0);

    static engine::Store& store() { return engine::Store::shared(); }

    void TearDown() override;
};

}  // namespace support
