/*
 * Keeps the wanted state of music and effects in one struct and carries it over to the mixer,
 * which is opened on first use. Setters change the struct and then call applySettings, so what was
 * set before the mixer existed takes effect when it opens. Without a mixer, in silent mode or
 * after a failed opening, files are still looked up, states change and plays are counted, but
 * nothing sounds.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <optional>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine::audio {
namespace {

struct State {
    std::unique_ptr<Mixer> mixer;
    bool deviceTried = false;
    MusicState music = MusicState::Stopped;
    std::string track;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool effectsPaused = false;
    bool suspended = false;
    std::map<std::string, int, std::less<>> playCounts;
};

State state;
// Stands outside the struct, so the reset in shutDown leaves it on.
bool silent = false;

void applySettings() {
    if (!state.mixer) return;
    state.mixer->setVolumes(state.musicVolume, state.effectsVolume);
    // Suspension is combined with the music's own pause, not written over it, so music paused
    // before a suspension stays paused after it.
    state.mixer->setMusicPaused(state.suspended || state.music == MusicState::Paused);
    state.mixer->setEffectsPaused(state.suspended || state.effectsPaused);
}

void openDeviceOnce() {
    if (silent || state.deviceTried) return;
    // Marks the attempt, not the success, so a mixer that failed to open is not tried again until
    // shutDown has reset the state.
    state.deviceTried = true;
    state.mixer = Mixer::open();
    applySettings();
}

/// The sound's full path; nothing, and a report, when it cannot be played.
std::optional<std::string> load(std::string_view name, bool (Mixer::*loadFile)(const std::string&)) {
    openDeviceOnce();
    std::string path = files::resolve(name);
    if (path.empty()) {
        reportMissing(name);
        return std::nullopt;
    }
    // Without a mixer the contents go unchecked, and a file that resolves counts as loaded.
    if (state.mixer && !(*state.mixer.*loadFile)(path)) {
        reportMissing(name, "malformed");
        return std::nullopt;
    }
    return path;
}

void setMusicState(MusicState music) {
    state.music = music;
    applySettings();
}

}  // namespace

void runSilently() {
    shutDown();
    silent = true;
}

void shutDown() {
    state = {};
}

void preloadMusic(std::string_view name) {
    load(name, &Mixer::loadMusic);
}

void playMusic(std::string_view name, bool loop) {
    // The old track stops even when the new one cannot be loaded. Its name then stays in track,
    // but currentMusic answers an empty string because the state is Stopped.
    stopMusic();
    const auto path = load(name, &Mixer::loadMusic);
    if (!path) return;
    if (state.mixer) state.mixer->playMusic(*path, loop);
    state.track = name;
    // Comes after the mixer has started the track, so that one started during a suspension is
    // paused at once.
    setMusicState(MusicState::Playing);
}

void stopMusic() {
    if (state.mixer) state.mixer->stopMusic();
    setMusicState(MusicState::Stopped);
}

void pauseMusic() {
    if (musicState() == MusicState::Playing) setMusicState(MusicState::Paused);
}

void resumeMusic() {
    if (musicState() == MusicState::Paused) setMusicState(MusicState::Playing);
}

MusicState musicState() {
    // A track that has run out leaves Playing in the struct, so the mixer is asked as well.
    // pauseMusic and resumeMusic go through here and so leave an ended track alone.
    return state.mixer && state.mixer->hasMusicEnded() ? MusicState::Stopped : state.music;
}

std::string currentMusic() {
    return musicState() == MusicState::Stopped ? std::string() : state.track;
}

void setMusicVolume(float volume) {
    state.musicVolume = std::clamp(volume, 0.0F, 1.0F);
    applySettings();
}

void preloadEffect(std::string_view name) {
    load(name, &Mixer::loadEffect);
}

void playEffect(std::string_view name, bool loop) {
    const auto path = load(name, &Mixer::loadEffect);
    if (!path) return;
    if (state.mixer) state.mixer->playEffect(*path, loop);
    ++state.playCounts[std::string(name)];
}

void stopEffects() {
    if (state.mixer) state.mixer->stopEffects();
}

void pauseEffects() {
    state.effectsPaused = true;
    applySettings();
}

void resumeEffects() {
    state.effectsPaused = false;
    applySettings();
}

void setEffectsVolume(float volume) {
    state.effectsVolume = std::clamp(volume, 0.0F, 1.0F);
    applySettings();
}

int timesPlayed(std::string_view name) {
    const auto entry = state.playCounts.find(name);
    return entry != state.playCounts.end() ? entry->second : 0;
}

void setSuspended(bool suspended) {
    state.suspended = suspended;
    applySettings();
}

}  // namespace engine::audio
