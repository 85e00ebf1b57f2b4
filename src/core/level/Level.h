// Everything a level file says about one level. A plain value: whoever plays the level keeps a copy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/level/BirdGroupJsonValueObject.h"
#include "core/level/MapNPC.h"
#include "core/level/MapWidget.h"
#include "core/level/Probability.h"
#include "core/level/TypeNums.h"

namespace vortle {

class Level {
public:
    /// The id is global: season 2 begins at 101.
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    /// The target score.
    int getLevelScore() const { return levelScore_; }
    void setLevelScore(int score) { levelScore_ = score; }
    /// The time bonus counts the seconds left under this.
    int getNormalTime() const { return normalTime_; }
    void setNormalTime(int seconds) { normalTime_ = seconds; }

    // The tracks and what rolls on them.
    int getPathId() const { return pathId_; }
    void setPathId(int id) { pathId_ = id; }
    /// 1 when the tracks run from their last point to their first.
    int getReverse() const { return reverse_; }
    void setReverse(int reverse) { reverse_ = reverse; }
    /// Milliseconds per path point.
    int getSpeed() const { return speed_; }
    void setSpeed(int speed) { speed_ = speed; }
    const std::vector<BubbleProbability>& getBubbleProbability() const { return bubbleProbability_; }
    void addBubbleProbability(BubbleProbability range) { bubbleProbability_.push_back(range); }
    const std::vector<SkillProbability>& getSkillProbability() const { return skillProbability_; }
    void addSkillProbability(SkillProbability range) { skillProbability_.push_back(range); }

    // The board. A point is the top-left corner of the picture that stands there.
    /// The background pictures, the hindmost first.
    const std::vector<std::string>& getTextures() const { return textures_; }
    void addTextures(std::string name) { textures_.push_back(std::move(name)); }
    const std::vector<std::string>& getShooterTextures() const { return shooterTextures_; }
    void addShooterTextures(std::string name) { shooterTextures_.push_back(std::move(name)); }
    const std::vector<MapNPC>& getMapNPC() const { return mapNPC_; }
    void addMapNPC(MapNPC tunnel) { mapNPC_.push_back(std::move(tunnel)); }
    const std::vector<MapWidget>& getMapWidget() const { return mapWidget_; }
    void addMapWidget(MapWidget widget) { mapWidget_.push_back(std::move(widget)); }
    /// The shooter's bases; it starts on the first.
    const std::vector<engine::Vec2>& getShooter() const { return shooter_; }
    void addShooter(engine::Vec2 point) { shooter_.push_back(point); }
    const std::vector<engine::Vec2>& getStarsPoint() const { return starsPoint_; }
    void addStarsPoint(engine::Vec2 point) { starsPoint_.push_back(point); }
    /// Null when the level has no birds.
    const BirdGroupJsonValueObject* getBirdGroupJsonValueObject() const {
        return birds_ ? &*birds_ : nullptr;
    }
    void setBirdGroupJsonValueObject(BirdGroupJsonValueObject birds) { birds_ = std::move(birds); }

    // Limits and goals of a Challenge level. Zero or less stands for none.
    int getMaxTime() const { return maxTime_; }
    void setMaxTime(int seconds) { maxTime_ = seconds; }
    int getMaxShoots() const { return maxShoots_; }
    void setMaxShoots(int shots) { maxShoots_ = shots; }
    int getCombGoal() const { return combGoal_; }
    void setCombGoal(int combo) { combGoal_ = combo; }
    /// So many chain reactions of so many links.
    const std::vector<TypeNums>& getChainGoals() const { return chainGoals_; }
    void addChainGoals(TypeNums goal) { chainGoals_.push_back(goal); }
    /// So many balls of a colour.
    const std::vector<TypeNums>& getBubbleGoals() const { return bubbleGoals_; }
    void addBubbleGoals(TypeNums goal) { bubbleGoals_.push_back(goal); }

private:
    int id_ = 0;
    int levelScore_ = 0;
    int normalTime_ = 0;

    int pathId_ = 0;
    int reverse_ = 0;
    int speed_ = 0;
    std::vector<BubbleProbability> bubbleProbability_;
    std::vector<SkillProbability> skillProbability_;

    std::vector<std::string> textures_;
    std::vector<std::string> shooterTextures_;
    std::vector<MapNPC> mapNPC_;
    std::vector<MapWidget> mapWidget_;
    std::vector<engine::Vec2> shooter_;
    std::vector<engine::Vec2> starsPoint_;
    std::optional<BirdGroupJsonValueObject> birds_;

    int maxTime_ = 0;
    int maxShoots_ = 0;
    int combGoal_ = 0;
    std::vector<TypeNums> chainGoals_;
    std::vector<TypeNums> bubbleGoals_;
};

}  // namespace vortle
