#include "assets/synth/SoundFile.h"

#include "assets/synth/Codec.h"
#include "assets/synth/Mastering.h"
#include "assets/synth/Notation.h"

namespace assets::synth {

std::string SoundFile::bytes() const {
    Clip clip = make();
    master(clip, emphasis);
    return encode(clip, path);
}

std::function<Clip()> tuneFrom(std::string source) {
    return [source = std::move(source)] { return perform(loadTune(source)); };
}

}  // namespace assets::synth
