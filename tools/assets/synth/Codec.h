// Turns sound into the bytes of a sound file and back. The same clip always gives the same bytes, and
// decodes to exactly its own length. Everything here throws std::runtime_error when it fails.
#pragma once

#include <string>
#include <string_view>

#include "assets/synth/Clip.h"

namespace assets::synth {

/// Encodes in the format that the file name's ending stands for: ".ogg", ".mp3" or ".wav".
/// WAV is not compressed, and is therefore written in mono.
std::string encode(const Clip& clip, std::string_view fileName);

struct Recording {
    Clip clip;
    int sampleRate;
};

Recording decode(std::string bytes);

}  // namespace assets::synth
