// Walks a route under a bar as many pixels wide as it has hit points. It is inactive once killed or arrived.
#pragma once

#include "minigames/tdef/data/ReaderJson.h"
#include "minigames/tdef/entities/Entity.h"

namespace tdef {

class Monster : public Entity {
public:
    explicit Monster(Route path) : Entity(path.front()), path_(std::move(path)) {}
    /// Null when the route has fewer than two cells.
    static Monster* createByPath(const Route& path);

    void BindHp(std::string_view bar, std::string_view frame, engine::Vec2 offset);
    /// Takes a whole row of the monster table.
    void SetValuesByInfo(const Row& row);

    void moveByPath(float seconds);
    void TakeDamage(int damage);
    /// Halves its speed for a while.
    void SetFrozen(float seconds);
    bool IsDestination() const { return destination_; }
    int hp() const { return hp_; }

private:
    /// The speed for this step, which also counts toward the thaw.
    int pace(float seconds);

    int speed_ = 100;
    int maxHp_ = 80;
    int hp_ = 80;
    Route path_;
    std::size_t pathIndex_ = 1;
    bool destination_ = false;

    engine::Sprite* hpBar_ = nullptr;
    engine::Sprite* hpFrame_ = nullptr;
    engine::Vec2 hpOffset_;

    bool frozen_ = false;
    float frozenElapsed_ = 0;
    float frozenTime_ = 0;
};

}  // namespace tdef
