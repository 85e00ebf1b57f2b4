/*
 * Passes requests to play on to the engine's audio while the switch in DataManager is on, and
 * drops them otherwise. Callers therefore need not test the switch themselves.
 */
#include "minigames/tdef/TdefAudioManager.h"

#include "engine/audio/Audio.h"
#include "minigames/tdef/data/DataManager.h"

namespace tdef {

namespace audio = engine::audio;

void TdefAudioManager::PlayBGM(std::string_view file, float volume) {
    // A request made while sound is off is not kept: OpenAudio resumes what was paused and does
    // not start this file.
    if (!DataManager::is_audio) return;
    audio::setMusicVolume(volume);
    audio::playMusic(file, true);
}

void TdefAudioManager::PlayEffect(std::string_view file, float volume) {
    if (!DataManager::is_audio) return;
    audio::setEffectsVolume(volume);
    audio::playEffect(file);
}

// Ignores the switch, so the preloading is done even if sound is turned on only later.
void TdefAudioManager::PreLoadAll() {
    using namespace sounds;
    for (const std::string_view music : {kSpaceMusic, kBattleMusic}) audio::preloadMusic(music);
    for (const std::string_view effect : {kSoftClick, kClick, kZap, kColdZap, kCannon, kWave, kMonster}) {
        audio::preloadEffect(effect);
    }
}

void TdefAudioManager::CloseAudio() {
    audio::pauseMusic();
    audio::pauseEffects();
    DataManager::is_audio = false;
}

void TdefAudioManager::OpenAudio() {
    audio::resumeMusic();
    audio::resumeEffects();
    DataManager::is_audio = true;
}

void TdefAudioManager::StopEffectAll() {
    audio::stopEffects();
}

}  // namespace tdef
