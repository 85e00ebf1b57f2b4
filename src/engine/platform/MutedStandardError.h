// Discards standard error while it lives. Probing for a sound card or a display makes the system's libraries
// print pages of complaints, where one line of the game's own says all that the player needs.
#pragma once

namespace engine {

class MutedStandardError {
public:
    MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError();

private:
    int saved_;
};

}  // namespace engine
