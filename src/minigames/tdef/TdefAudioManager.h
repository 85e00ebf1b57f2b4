// The game's music and effects, played while `DataManager::is_audio` is on.
#pragma once

#include <string_view>

namespace tdef {

namespace sounds {
inline constexpr std::string_view kBattleMusic = "Audio/battle.wav";
inline constexpr std::string_view kSpaceMusic = "Audio/space.wav";
inline constexpr std::string_view kSoftClick = "Audio/click.wav";
inline constexpr std::string_view kClick = "Audio/click1.wav";
inline constexpr std::string_view kMonster = "Audio/monster.wav";
inline constexpr std::string_view kZap = "Audio/zizi.wav";
inline constexpr std::string_view kColdZap = "Audio/zizi1.wav";
inline constexpr std::string_view kCannon = "Audio/fire.wav";
inline constexpr std::string_view kWave = "Audio/wave.wav";
}  // namespace sounds

class TdefAudioManager {
public:
    /// Looped.
    static void PlayBGM(std::string_view file, float volume);
    static void PlayEffect(std::string_view file, float volume = 1);

    static void PreLoadAll();
    /// These pause or resume all sound, and turn the switch.
    static void CloseAudio();
    static void OpenAudio();
    static void StopEffectAll();
};

}  // namespace tdef
