/*
 * Resets the values that belong to one game, and moves the counters and the sound switch to and
 * from the saved settings.
 */
#include "minigames/tdef/data/DataManager.h"

#include "minigames/tdef/data/RecordManager.h"

namespace tdef {
namespace {

constexpr std::string_view kKillKey = "kill";
constexpr std::string_view kWinKey = "win";
constexpr std::string_view kAudioKey = "audio";

}  // namespace

// Leaves the level, the counters and the monster factors as they are, so a restart replays the
// same level.
void DataManager::initGame() {
    num_monster = 0;
    money_current = kStartMoney;
    hp_current = is_perfect ? 1 : kStartHp;
}

void DataManager::initRecord() {
    num_kill = RecordManager::GetKeyNum(kKillKey);
    num_win = RecordManager::GetKeyNum(kWinKey);
    is_audio = RecordManager::GetKeyNum(kAudioKey) != 0;
}

void DataManager::saveRecord() {
    RecordManager::SetKeyNum(kKillKey, num_kill);
    RecordManager::SetKeyNum(kWinKey, num_win);
    RecordManager::SetKeyNum(kAudioKey, is_audio ? 1 : 0);
}

}  // namespace tdef
