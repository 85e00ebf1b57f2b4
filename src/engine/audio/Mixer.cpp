#include "engine/audio/Mixer.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/platform/MutedStandardError.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms
constexpr int kVoices = 32;
constexpr int kAllVoices = -1;
constexpr int kFirstFreeVoice = -1;
constexpr int kForever = -1;

bool openDevice() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (!openDevice()) {
        log("No audio device (%s). The game plays on in silence.", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    tracks_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::loadMusic(const std::string& path) {
    const auto [entry, isNew] = tracks_.try_emplace(path);
    if (isNew) entry->second.reset(Mix_LoadMUS(path.c_str()));
    return entry->second != nullptr;
}

bool Mixer::loadEffect(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()));
    return entry->second != nullptr;
}

void Mixer::playMusic(const std::string& path, bool loop) {
    Mix_PlayMusic(tracks_[path].get(), loop ? kForever : 1);
}

void Mixer::playEffect(const std::string& path, bool loop) {
    Mix_PlayChannel(kFirstFreeVoice, effects_[path].get(), loop ? kForever : 0);
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
}

void Mixer::stopEffects() {
    Mix_HaltChannel(kAllVoices);
}

bool Mixer::hasMusicEnded() const {
    return Mix_PlayingMusic() == 0;
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setEffectsPaused(bool paused) {
    paused ? Mix_Pause(kAllVoices) : Mix_Resume(kAllVoices);
}

void Mixer::setVolumes(float music, float effects) {
    Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
    Mix_Volume(kAllVoices, static_cast<int>(effects * MIX_MAX_VOLUME));
}

}  // namespace engine::audio
