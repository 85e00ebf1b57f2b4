/*
 * Moves a monster from cell to cell and keeps its hit points and the bar that shows them. Each
 * step takes its speed from pace, which also runs down a freeze. Death and arrival both make it
 * inactive, and the destination flag tells the owner which of the two it was.
 */
#include "minigames/tdef/entities/Monster.h"

#include "minigames/tdef/data/DataManager.h"
#include "minigames/tdef/data/Fields.h"

namespace tdef {
namespace {

/// A cell counts as reached from this far away.
constexpr float kReach = 5;
constexpr float kHpFrameWidth = 80;

int scaled(const engine::Value& number, float factor) {
    return engine::Value(number.asFloat() * factor).asInt();
}

}  // namespace

Monster* Monster::createByPath(const Route& path) {
    return path.size() < 2 ? nullptr : engine::make<Monster>(path);
}

void Monster::BindHp(std::string_view bar, std::string_view frame, engine::Vec2 offset) {
    hpOffset_ = offset;
    hpBar_ = engine::Sprite::createWithFile(bar);
    hpFrame_ = engine::Sprite::createWithFile(frame);
    for (engine::Sprite* sprite : {hpBar_, hpFrame_}) {
        sprite->setPosition(offset);
        addChild(sprite);
    }
}

void Monster::SetValuesByInfo(const Row& row) {
    speed_ = scaled(row[fields::monster::kSpeed], DataManager::val_faster);
    maxHp_ = hp_ = scaled(row[fields::monster::kHp], DataManager::val_stronger);
    // The bar is sized from the hit points here, so BindHp has to come before this call.
    if (!hpBar_) return;
    hpBar_->setContentSize({hp_, hpBar_->contentSize().height});
    // 160 hit points stretch the frame to twice its width, 40 shrink it to half.
    hpFrame_->setScale(hp_ / kHpFrameWidth, 1);
}

int Monster::pace(float seconds) {
    if (!frozen_) return speed_;
    frozenElapsed_ += seconds;
    frozen_ = frozenElapsed_ <= frozenTime_;
    // The step in which the freeze runs out is still walked at half speed.
    return speed_ / 2;
}

void Monster::moveByPath(float seconds) {
    const float speed = pace(seconds);
    const engine::Vec2 way = path_[pathIndex_].point() - position();
    if (way.length() > kReach) {
        // A monster quick enough to step over the cell would swing about it forever.
        move(way.normalized(), std::min(speed * seconds, way.length()));
    } else if (pathIndex_ + 1 < path_.size()) {
        // Reaching a cell uses up the step; the walk to the next one begins with the next call.
        ++pathIndex_;
    } else {
        destination_ = true;
        SetActive(false);
    }
}

void Monster::TakeDamage(int damage) {
    // Several shots can hit in one frame before the dead are removed; this keeps a kill from being
    // counted twice.
    if (hp_ == 0) return;
    hp_ = std::max(hp_ - damage, 0);
    if (hpBar_) {
        // The bar shrinks about its centre, so it is moved to keep its left end.
        hpBar_->setScale(static_cast<float>(hp_) / maxHp_, 1);
        // With 60 of 80 points left the bar is 60 wide, 20 less, so its centre moves 10 to the
        // left.
        hpBar_->setPosition(hpOffset_ - engine::Vec2((maxHp_ - hp_) / 2, 0));
    }
    if (hp_ == 0) {
        ++DataManager::num_kill;
        SetActive(false);
    }
}

void Monster::SetFrozen(float seconds) {
    frozen_ = true;
    // A new freeze starts the time afresh instead of adding to what was left.
    frozenElapsed_ = 0;
    frozenTime_ = seconds;
}

}  // namespace tdef
