// The game's process-wide values. They outlive the play scene: a new game keeps the level and the counters.
#pragma once

namespace tdef {

class DataManager {
public:
    static constexpr int kStartMoney = 500;
    static constexpr int kStartHp = 5;
    static constexpr int kLastLevel = 5;

    static inline int money_current = kStartMoney;
    /// Each monster that arrives costs one.
    static inline int hp_current = kStartHp;
    static inline bool is_audio = true;
    /// Factors on every monster's hit points and speed.
    static inline float val_stronger = 1;
    static inline float val_faster = 1;
    /// Monsters alive on the map.
    static inline int num_monster = 0;
    /// Games start with a single hit point.
    static inline bool is_perfect = false;
    static inline int num_kill = 0;
    static inline int num_win = 0;
    static inline int level_current = 0;

    static void initGame();

    /// Load and store the two counters and the sound switch.
    static void initRecord();
    static void saveRecord();
};

}  // namespace tdef
