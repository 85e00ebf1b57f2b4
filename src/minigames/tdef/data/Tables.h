// The game's seven data tables, and the one place where their rows are checked: a row that is missing,
// short, of the wrong kind or senseless is logged, and what it describes does not exist.
#pragma once

#include <optional>

#include "minigames/tdef/data/Flipbook.h"
#include "minigames/tdef/data/Info.h"
#include "minigames/tdef/data/Wave.h"

namespace tdef {

struct MonsterKind {
    Row values;
    std::string sprite;
    Flipbook animation;
    std::string hpBar;
    std::string hpFrame;
    engine::Vec2 hpOffset;
};

struct TowerKind {
    Row values;
    int cost = 0;
    std::string sprite;
    Flipbook animation;
    int soundType = 0;
    Row ammoValues;
    Row ammoFile;
};

/// The animation that a row of the ammo's file table names; it has no frames when the ammo is not animated.
Flipbook ammoAnimation(const Row& ammoFile);

class Tables {
public:
    [[nodiscard]] static Tables LoadInfo(int level);

    bool hasWaveRow(int index) const { return levelInfo_.hasKey(index); }
    [[nodiscard]] std::optional<Wave> wave(int index) const;
    [[nodiscard]] std::optional<MonsterKind> monster(int type) const;
    [[nodiscard]] std::optional<TowerKind> tower(int type) const;

private:
    Info levelInfo_;
    Info monsterInfo_;
    Info monsterFileInfo_;
    Info towerInfo_;
    Info towerFileInfo_;
    Info ammoInfo_;
    Info ammoFileInfo_;
};

}  // namespace tdef
