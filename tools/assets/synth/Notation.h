// Reads the notation in which tunes are written; content/tunes/README.md describes it.
#pragma once

#include <string>

#include "assets/synth/Tune.h"

namespace assets::synth {

/// Both throw std::runtime_error, naming the line, at the first mistake.
Tune parseTune(const std::string& text);
Tune loadTune(const std::string& path);

}  // namespace assets::synth
