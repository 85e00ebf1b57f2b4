// One music track and any number of effects, named as resources. The device opens at first use; without
// one everything is silent, but the music's state is kept all the same.
#pragma once

#include <string>
#include <string_view>

namespace engine::audio {

enum class MusicState { Stopped, Playing, Paused };

/// Keeps the device closed from here on, for unattended runs. Missing files are still reported.
void runSilently();
/// Stops everything, frees the sounds and closes the device. Any later call starts afresh.
void shutDown();

void preloadMusic(std::string_view name);
/// Starts the track from its beginning, in place of the current one.
void playMusic(std::string_view name, bool loop);
void stopMusic();
void pauseMusic();
/// Does nothing unless the music is paused.
void resumeMusic();
MusicState musicState();
/// The track that is playing or paused; empty when there is none.
std::string currentMusic();
/// Clamped to 0..1.
void setMusicVolume(float volume);

void preloadEffect(std::string_view name);
void playEffect(std::string_view name, bool loop = false);
void stopEffects();
void pauseEffects();
void resumeEffects();
/// Clamped to 0..1.
void setEffectsVolume(float volume);
/// How often the effect has been started since the last shut-down.
int timesPlayed(std::string_view name);

/// Holds all sound while the game is in the background, without changing any state.
void setSuspended(bool suspended);

}  // namespace engine::audio
