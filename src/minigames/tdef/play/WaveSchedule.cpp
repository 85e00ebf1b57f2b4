/*
 * Decides when the next wave starts and when each of its monsters appears. One timer unpacks waves
 * from the table into a queue, and the other hands the queue out one monster at a time. Once the
 * final wave is queued, no more are read, but the queue still empties.
 */
#include "minigames/tdef/play/WaveSchedule.h"

#include "engine/base/Log.h"

namespace tdef {
namespace {

constexpr float kWaveDelay = 3;
constexpr float kSpawnInterval = 0.5F;

}  // namespace

bool WaveSchedule::waitForWave(float seconds) {
    if (finalWave_) return false;
    waveElapsed_ += seconds;
    if (waveElapsed_ <= kWaveDelay) return false;
    waveElapsed_ = 0;

    while (tables_.hasWaveRow(waveIndex_)) {
        const std::optional<bool> isFinal = CreateMonsterByWaveInfo(waveIndex_++);
        // A row that cannot be used is passed over at once, without another wait.
        if (!isFinal.has_value()) continue;
        finalWave_ = *isFinal;
        if (finalWave_) {
            engine::log("final wave!");
        } else {
            engine::log("create wave: %d", waveIndex_);
        }
        return true;
    }
    engine::log("the level marks no wave as final");
    // With no rows left, this stops the timer and the search for good.
    finalWave_ = true;
    return false;
}

std::optional<struct_monster> WaveSchedule::waitForMonster(float seconds) {
    if (spawnQueue_.empty()) return std::nullopt;
    spawnElapsed_ += seconds;
    if (spawnElapsed_ <= kSpawnInterval) return std::nullopt;
    spawnElapsed_ = 0;

    const struct_monster next = spawnQueue_.front();
    spawnQueue_.pop_front();
    return next;
}

std::optional<bool> WaveSchedule::CreateMonsterByWaveInfo(int index) {
    const std::optional<Wave> wave = tables_.wave(index);
    if (!wave) return std::nullopt;
    // Added behind monsters still waiting: about six leave in the three seconds between waves, so
    // a larger wave overlaps the next.
    spawnQueue_.insert(spawnQueue_.end(), wave->monsters.begin(), wave->monsters.end());
    return wave->isFinal;
}

}  // namespace tdef
