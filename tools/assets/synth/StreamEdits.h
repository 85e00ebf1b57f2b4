// Changes to encoded files for which the encoders have no setting. Both throw std::runtime_error on
// bytes that are not laid out as expected.
#pragma once

#include <cstddef>
#include <string>

namespace assets::synth {

/// Replaces the stream's random serial number by a fixed one, and renews the page checksums.
void fixOggSerialNumber(std::string& bytes);

/// Adds `samples` to the encoder delay and padding in the file's header, which players leave out.
void skipMp3Margins(std::string& bytes, std::size_t samples);

}  // namespace assets::synth
