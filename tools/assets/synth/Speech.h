// Spoken words, from the espeak-ng program.
#pragma once

#include <string>

#include "assets/synth/Samples.h"

namespace assets::synth {

struct Speaker {
    std::string voice = "en-us";
    int pitch = 50;  ///< 0 to 99
    int wordsPerMinute = 165;
};

/// Throws std::runtime_error when the program is missing or fails.
Samples speak(const std::string& words, const Speaker& speaker);

}  // namespace assets::synth
