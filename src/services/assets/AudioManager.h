// The game's sounds and its two music tracks, each gated by its saved switch.
#pragma once

namespace vortle {

inline constexpr int MUSIC_TYPE_MENU = 1001;
inline constexpr int MUSIC_TYPE_GAME = 1003;

class AudioManager {
public:
    /// Preloads every sound.
    static void init();
    static void end();

    static void playButton();
    static void playShoot();
    static void playCollision();
    static void playRolling();
    static void playComb0();
    static void playComb1();
    static void playComb2();
    static void playComb3();
    static void playComb4();
    static void playBomb(bool loop = false);
    static void playPropBack();
    static void playPropStop();
    static void playWin();
    static void playLose();
    static void playStar();
    /// Loops.
    static void playPathPoint();
    static void playSound(const char* file, bool loop = false);
    static void stopSounds();

    /// These resume a paused track, whichever it is, and leave a playing one alone.
    static void playMenuMusic();
    static void playGameMusic();
    /// Chooses the track that `playMusic` starts; nothing audible happens.
    static void setMusicType(int type);
    static void playMusic();
    static void pauseMusic();
    static void stopMusic();
};

}  // namespace vortle
