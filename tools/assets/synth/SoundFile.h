// A sound among the game's resources: where it goes and how it is made.
#pragma once

#include <functional>
#include <string>

#include "assets/synth/Clip.h"

namespace assets::synth {

struct SoundFile {
    std::string path;  ///< below the resource folder; its ending chooses the format
    std::function<Clip()> make;
    double emphasis = 0;  ///< decibels above the usual loudness

    /// The finished file: made, mastered and encoded.
    std::string bytes() const;
};

using SoundFiles = std::vector<SoundFile>;

/// A maker that performs content/tunes/<name>.tune.
std::function<Clip()> tuneFrom(const std::string& name);

/// The main() of a group of resources that consists of these files.
int runSoundGroup(int argc, char** argv, std::initializer_list<SoundFiles> lists);

}  // namespace assets::synth
