// Answers the game's calls to its host on a desktop, where there are no ads, no store and no online service.
// Leaderboards and achievements show, in a message box, what the game has submitted during this run.
#pragma once

namespace vortle {

void installDesktopHost();

}  // namespace vortle
