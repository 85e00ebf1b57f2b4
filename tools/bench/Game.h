// The real game for one benchmark, with saved data and extra resources that are thrown away after it.
#pragma once

#include <optional>
#include <string>

#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "modes/track/TrackLayer.h"

namespace bench {

class Game {
public:
    Game();

    /// Hides the packaged resource of this name.
    void addResource(const std::string& name, const std::string& text) const;

    /// Launches the game anew at a mode's scene, on the level that the saved data names.
    void start(const std::string& scene);
    void finishRollIn();

    drive::Driver& driver() { return driver_.value(); }
    vortle::TrackLayer& board();

private:
    drive::TemporaryFolder data_;
    drive::TemporaryFolder resources_;
    std::optional<drive::Driver> driver_;
};

}  // namespace bench
