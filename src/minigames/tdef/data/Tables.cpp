/*
 * Turns rows of the level, monster, tower and ammo files into checked values. LoadInfo only names
 * files and keys; the reading happens in wave, monster and tower, which check a row's length
 * before they index it, and log and return nothing when a row fails. A type is a position in the
 * lists of LoadInfo, so reordering a list changes what the type numbers mean.
 */
#include "minigames/tdef/data/Tables.h"

#include "engine/base/Log.h"
#include "minigames/tdef/data/Fields.h"

namespace tdef {
namespace {

/// Far beyond any real animation; it bounds the files that one row can make the game look for.
constexpr int kMostFrames = 100;

bool isSound(const Flipbook& animation) {
    return animation.frames > 0 && animation.frames <= kMostFrames && animation.delay > 0 &&
           animation.size.width > 0 && animation.size.height > 0;
}

// Checks the length in two stages: still ammo needs four fields, animated ammo all seven. The
// second length test must stand before isSound, because ammoAnimation then indexes up to the last
// field.
bool isSoundAmmoFile(const Row& row) {
    using namespace fields::ammo_file;
    if (row.size() <= kAnimated) return false;
    return !row[kAnimated].asBool() || (row.size() >= kCount && isSound(ammoAnimation(row)));
}

Flipbook makeFlipbook(const engine::Value& prefix, const engine::Value& frames, const engine::Value& delay,
                      engine::Size size) {
    // The divisor is a float, so a delay of 50 becomes 0.05 seconds and not 0.
    return {prefix.asString(), frames.asInt(), delay.asInt() / fields::kMillisecondsPerSecond, size};
}

// Gives back nullopt_t, which converts to an optional of any type, so the look-ups can log and
// return in one statement.
std::nullopt_t reject(const Info& table, int index) {
    engine::log("%s: row %d cannot be used", table.file().c_str(), index);
    return std::nullopt;
}

}  // namespace

// Expects a row that isSoundAmmoFile would accept, as it indexes without a check. Still ammo gets
// a flipbook with its size alone and 0 frames.
Flipbook ammoAnimation(const Row& ammoFile) {
    using namespace fields::ammo_file;
    const engine::Size size(ammoFile[kWidth].asInt(), ammoFile[kHeight].asInt());
    if (!ammoFile[kAnimated].asBool()) return {.size = size};
    return makeFlipbook(ammoFile[kPrefix], ammoFile[kFrames], ammoFile[kDelay], size);
}

Tables Tables::LoadInfo(int level) {
    const engine::Value::Array waves{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const engine::Value::Array monsters{"big_eye",  "small_eye", "many_legs",
                                        "few_legs", "big_mouse", "small_mouse"};
    // Each name takes three places in a row: cannon is type 3, cannon_up 4 and cannon_up_up 5.
    const engine::Value::Array towers{"plasma",    "plasma_up",    "plasma_up_up",
                                      "cannon",    "cannon_up",    "cannon_up_up",
                                      "boardcast", "boardcast_up", "boardcast_up_up"};
    engine::Value::Array ammo;
    // Made from the tower list, so that one type finds both a tower and its ammo: 4 gives
    // cannon_up and ammo_cannon_up.
    for (const engine::Value& tower : towers) ammo.emplace_back("ammo_" + tower.asString());

    Tables tables;
    tables.levelInfo_ = Info::create(waves, engine::format("Info/level%d.json", level));
    tables.monsterInfo_ = Info::create(monsters, "Info/monster.json");
    tables.monsterFileInfo_ = Info::create(monsters, "Info/monster_file.json");
    tables.towerInfo_ = Info::create(towers, "Info/tower.json");
    tables.towerFileInfo_ = Info::create(towers, "Info/tower_file.json");
    tables.ammoInfo_ = Info::create(ammo, "Info/ammo.json");
    tables.ammoFileInfo_ = Info::create(ammo, "Info/ammo_file.json");
    return tables;
}

std::optional<Wave> Tables::wave(int index) const {
    using namespace fields::level;
    const Row row = levelInfo_.GetStringInfoVectorByID(index);
    // A level with fewer waves than there are keys ends here too: the absent row reads as empty
    // and is logged.
    if (row.size() < kCount) return reject(levelInfo_, index);
    const auto monsters = decodeGroups(row[kTypes].asInt(), row[kPaths].asInt(), row[kCounts].asInt());
    if (!monsters) return reject(levelInfo_, index);
    return Wave{*monsters, row[kFinal].asBool()};
}

std::optional<MonsterKind> Tables::monster(int type) const {
    using namespace fields::monster_file;
    const Row values = monsterInfo_.GetIntInfoVectorByID(type);
    // The length is tested first, so a short row is not indexed. kCount is qualified because the
    // bare name here means the length of a monster_file row, 11 and not 2.
    if (values.size() < fields::monster::kCount || values[fields::monster::kSpeed].asInt() <= 0 ||
        values[fields::monster::kHp].asInt() <= 0) {
        return reject(monsterInfo_, type);
    }
    const Row file = monsterFileInfo_.GetStringInfoVectorByID(type);
    if (file.size() < kCount) return reject(monsterFileInfo_, type);

    const engine::Size size(file[kWidth].asInt(), file[kHeight].asInt());
    const Flipbook animation = makeFlipbook(file[kPrefix], file[kFrames], file[kDelay], size);
    if (!isSound(animation)) return reject(monsterFileInfo_, type);
    return MonsterKind{.values = values,
                       .sprite = file[kSprite].asString(),
                       .animation = animation,
                       .hpBar = file[kHpBar].asString(),
                       .hpFrame = file[kHpFrame].asString(),
                       .hpOffset = {file[kHpX].asInt(), file[kHpY].asInt()}};
}

// Needs four rows at the same index, two for the tower and two for its ammo. The first that fails
// ends the look-up, so one call logs at most one row.
std::optional<TowerKind> Tables::tower(int type) const {
    using namespace fields::tower_file;
    const Row values = towerInfo_.GetIntInfoVectorByID(type);
    // A cost of 0 is accepted here, and a damage of 0 below; negative ones are not.
    if (values.size() < fields::tower::kCount || values[fields::tower::kCost].asInt() < 0) {
        return reject(towerInfo_, type);
    }
    const Row file = towerFileInfo_.GetStringInfoVectorByID(type);
    if (file.size() < kCount) return reject(towerFileInfo_, type);

    const engine::Size size(file[kWidth].asInt(), file[kHeight].asInt());
    const Flipbook animation = makeFlipbook(file[kPrefix], file[kFrames], file[kDelay], size);
    if (!isSound(animation)) return reject(towerFileInfo_, type);

    const Row ammoValues = ammoInfo_.GetIntInfoVectorByID(type);
    if (ammoValues.size() < fields::ammo::kCount || ammoValues[fields::ammo::kDamage].asInt() < 0) {
        return reject(ammoInfo_, type);
    }
    const Row ammoFile = ammoFileInfo_.GetStringInfoVectorByID(type);
    if (!isSoundAmmoFile(ammoFile)) return reject(ammoFileInfo_, type);
    return TowerKind{.values = values,
                     .cost = values[fields::tower::kCost].asInt(),
                     .sprite = file[kSprite].asString(),
                     .animation = animation,
                     .soundType = file[kSoundType].asInt(),
                     .ammoValues = ammoValues,
                     .ammoFile = ammoFile};
}

}  // namespace tdef
