/*
 * Plays the game's effects and its looping music through the engine's audio layer. The named
 * effect methods go through playSound and the two named music methods through startTrack; the
 * saved switches are read there on each call, so a changed switch counts from the next one. The
 * music methods share a pause flag and a chosen type, which playMusic turns into a track. end
 * shuts the audio down and resets both.
 */
#include "services/assets/AudioManager.h"

#include <array>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "services/settings/Config.h"

namespace vortle {
namespace {

namespace audio = engine::audio;

constexpr const char* kMenuTrack = "sounds/bgm_menu.mp3";
constexpr const char* kGameTrack = "sounds/bgm_game.mp3";

constexpr const char* kButton = "sounds/button.ogg";
constexpr const char* kShoot = "sounds/shoot.ogg";
constexpr const char* kBomb = "sounds/bomb.ogg";
constexpr const char* kPropStop = "sounds/prop_stop.ogg";
constexpr const char* kPropBack = "sounds/prop_back.ogg";
constexpr const char* kWin = "sounds/win.ogg";
constexpr const char* kLose = "sounds/lose.ogg";
constexpr const char* kStar = "sounds/star.ogg";
constexpr const char* kCollision = "sounds/collision.ogg";
constexpr const char* kRolling = "sounds/rolling.ogg";
constexpr const char* kPathPoint = "sounds/path_point.ogg";
// playComb0 to playComb4 index this array directly, so it must keep at least five entries.
constexpr std::array kCombs{"sounds/comb0.ogg", "sounds/comb1.ogg", "sounds/comb2.ogg", "sounds/comb3.ogg",
                            "sounds/comb4.ogg"};

bool isMusicPause = false;
int music_type = 0;

bool isMusicPlaying() {
    return audio::musicState() == audio::MusicState::Playing;
}

// Tracks are not swapped here: with the menu track playing or paused, playGameMusic keeps the menu
// track. To change tracks, call stopMusic first, which also clears the pause flag.
void startTrack(const char* track) {
    if (!Config::isMusicOn()) return;
    if (isMusicPause) {
        audio::resumeMusic();
    } else if (!isMusicPlaying()) {
        audio::playMusic(track, true);
    }
}

}  // namespace

void AudioManager::init() {
    // The switches are not consulted, so sounds turned on later are already loaded. A new file
    // constant needs a place in these lists.
    for (const char* effect : {kButton, kShoot, kBomb, kPropStop, kPropBack, kWin, kLose, kStar}) {
        audio::preloadEffect(effect);
    }
    for (const char* track : {kMenuTrack, kGameTrack}) audio::preloadMusic(track);
    for (const char* effect : {kCollision, kRolling}) audio::preloadEffect(effect);
    for (const char* effect : kCombs) audio::preloadEffect(effect);
    audio::preloadEffect(kPathPoint);
}

void AudioManager::end() {
    audio::shutDown();
    isMusicPause = false;
    // Zero matches neither music type, so playMusic does nothing until setMusicType is called
    // again.
    music_type = 0;
}

void AudioManager::playSound(const char* file, bool loop) {
    engine::log("%s", file);
    if (Config::isSoundOn()) audio::playEffect(file, loop);
}

void AudioManager::playButton() {
    playSound(kButton);
}

void AudioManager::playShoot() {
    playSound(kShoot);
}

void AudioManager::playCollision() {
    playSound(kCollision);
}

void AudioManager::playRolling() {
    playSound(kRolling);
}

void AudioManager::playComb0() {
    playSound(kCombs[0]);
}

void AudioManager::playComb1() {
    playSound(kCombs[1]);
}

void AudioManager::playComb2() {
    playSound(kCombs[2]);
}

void AudioManager::playComb3() {
    playSound(kCombs[3]);
}

void AudioManager::playComb4() {
    playSound(kCombs[4]);
}

void AudioManager::playBomb(bool loop) {
    playSound(kBomb, loop);
}

void AudioManager::playPropBack() {
    playSound(kPropBack);
}

void AudioManager::playPropStop() {
    playSound(kPropStop);
}

void AudioManager::playWin() {
    playSound(kWin);
}

void AudioManager::playLose() {
    playSound(kLose);
}

void AudioManager::playStar() {
    playSound(kStar);
}

void AudioManager::playPathPoint() {
    // Of the methods here, stopSounds ends this loop; it takes no name, so it cannot single the
    // loop out.
    playSound(kPathPoint, true);
}

void AudioManager::stopSounds() {
    audio::stopEffects();
}

void AudioManager::playMenuMusic() {
    startTrack(kMenuTrack);
}

void AudioManager::playGameMusic() {
    startTrack(kGameTrack);
}

void AudioManager::setMusicType(int type) {
    music_type = type;
}

void AudioManager::playMusic() {
    if (music_type == MUSIC_TYPE_MENU) playMenuMusic();
    if (music_type == MUSIC_TYPE_GAME) playGameMusic();
}

void AudioManager::pauseMusic() {
    // Without this return the flag would be set with no track to resume, and the next startTrack
    // would resume instead of starting one.
    if (!isMusicPlaying()) return;
    audio::pauseMusic();
    isMusicPause = true;
}

void AudioManager::stopMusic() {
    audio::stopMusic();
    isMusicPause = false;
}

}  // namespace vortle
