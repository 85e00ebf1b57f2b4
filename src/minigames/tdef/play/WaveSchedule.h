// When the monsters come: a wave is queued once the map has been clear for a while, and its monsters
// leave the queue one by one.
#pragma once

#include <deque>

#include "minigames/tdef/data/Tables.h"

namespace tdef {

class WaveSchedule {
public:
    explicit WaveSchedule(const Tables& tables) : tables_(tables) {}

    /// Counts time with no monster on the map. True when that has queued a wave. Faulty rows are skipped, and
    /// the waves end with the rows even if none was final.
    bool waitForWave(float seconds);
    /// Counts time toward the next monster, and gives it once it is due.
    std::optional<struct_monster> waitForMonster(float seconds);

    bool hasQueuedFinalWave() const { return finalWave_; }
    /// The last monster of the final wave has left the queue.
    bool isOver() const { return finalWave_ && spawnQueue_.empty(); }

private:
    /// Queues the wave and answers whether it is the last. A faulty row gives no answer.
    std::optional<bool> CreateMonsterByWaveInfo(int index);

    const Tables& tables_;
    std::deque<struct_monster> spawnQueue_;
    float spawnElapsed_ = 0;
    float waveElapsed_ = 0;
    int waveIndex_ = 0;
    bool finalWave_ = false;
};

}  // namespace tdef
