/*
 * Makes, masters and encodes each sound only when its job runs, so building the list of sounds
 * costs little.
 */
#include "assets/synth/SoundFile.h"

#include "assets/kit/Group.h"
#include "assets/kit/Output.h"
#include "assets/synth/Codec.h"
#include "assets/synth/Mastering.h"
#include "assets/synth/Notation.h"

namespace assets::synth {

std::string SoundFile::bytes() const {
    Clip clip = make();
    master(clip, emphasis);
    return encode(clip, path);
}

std::function<Clip()> tuneFrom(const std::string& name) {
    return [name] { return perform(loadTune(contentFile("tunes/" + name + ".tune"))); };
}

int runSoundGroup(int argc, char** argv, std::initializer_list<SoundFiles> lists) {
    std::vector<Job> jobs;
    for (const SoundFiles& files : lists) {
        for (const SoundFile& file : files) {
            // The job refers to the file instead of copying it; the caller's lists outlive
            // runGroup(), which is called before this function returns.
            jobs.push_back({file.path, [&file] { saveText(file.path, file.bytes()); }});
        }
    }
    return runGroup(argc, argv, jobs);
}

}  // namespace assets::synth
