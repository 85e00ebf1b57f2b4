// The open sound device and the sounds loaded for it. Paths are full ones.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

namespace engine::audio {

class Mixer {
public:
    /// Null, with a line in the log, when there is no device.
    static std::unique_ptr<Mixer> open();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// False when the file does not decode.
    bool loadMusic(const std::string& path);
    bool loadEffect(const std::string& path);

    /// These two take what has been loaded.
    void playMusic(const std::string& path, bool loop);
    void playEffect(const std::string& path, bool loop);

    void stopMusic();
    void stopEffects();
    bool hasMusicEnded() const;
    void setMusicPaused(bool paused);
    void setEffectsPaused(bool paused);
    /// Each from 0 to 1.
    void setVolumes(float music, float effects);

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    };

    Mixer() = default;

    // A file that failed has a null entry, so that it is tried once.
    std::map<std::string, std::unique_ptr<Mix_Music, Free>> tracks_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
};

}  // namespace engine::audio
