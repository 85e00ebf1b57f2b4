// The real game for one benchmark, with saved data and extra resources that are thrown away after it.
#pragma once

#include <optional>
#include <string>

#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "modes/track/TrackLayer.h"
#include "pacing/Trial.h"

namespace bench {

class Game {
public:
    Game();
    ~Game();

    /// Hides the packaged resource of this name.
    void addResource(const std::string& name, const std::string& text) const;
    const std::string& dataFolder() const { return data_.path(); }
    /// Reads the saved data afresh.
    void openFiles() const;

    /// Launches the game anew, as a player does, and waits for the main menu.
    void start();
    /// Launches the game anew at a level.
    void start(const pacing::Mode& mode, int level);
    void quit() { driver_.reset(); }

    /// From any screen by the road that a select screen takes, until the level has faded in.
    void openLevel(const pacing::Mode& mode, int level);
    void returnToMenu();

    drive::Driver& driver() { return driver_.value(); }
    vortle::TrackLayer& board();

private:
    drive::TemporaryFolder data_;
    drive::TemporaryFolder resources_;
    std::optional<drive::Driver> driver_;
};

/// The bot plays the running level, and then watches its end: the last bonuses and the panel.
void playLevel(drive::Driver& driver);

}  // namespace bench
