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

    const std::size_t queuedBefore = spawnQueue_.size();
    finalWave_ = CreateMonsterByWaveInfo(waveIndex_++);
    if (finalWave_) {
        engine::log("final wave!");
    } else {
        engine::log("create wave: %d", waveIndex_);
    }
    return spawnQueue_.size() > queuedBefore;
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

bool WaveSchedule::CreateMonsterByWaveInfo(int index) {
    const Wave wave = tables_.wave(index);
    spawnQueue_.insert(spawnQueue_.end(), wave.monsters.begin(), wave.monsters.end());
    if (wave.isFinal || tables_.hasWaveRow(index + 1)) return wave.isFinal;
    engine::log("the level marks no wave as final");
    return true;
}

}  // namespace tdef
