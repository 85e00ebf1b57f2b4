// The bar under a Challenge board: the time or shots left, each goal with its count, and the level.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "modes/challenge/PlayInfo.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace vortle {

class ChallengeFrameLayer : public engine::Layer {
public:
    enum class GoalKind { Colour = 1, Chain = 2, Combo = 3 };

    explicit ChallengeFrameLayer(const Level& level);
    static ChallengeFrameLayer* create(const Level& level) {
        return engine::make<ChallengeFrameLayer>(level);
    }

    void updateFrameLayer(const PlayInfo& tally);
    /// Each does nothing in a level without that limit.
    void updateTimeTips(const PlayInfo& tally);
    void updateShootTips(const PlayInfo& tally);
    /// Shows the level's id, whatever the name.
    void updateLevelName(const std::string& name);

    /// Null for a colour or a chain length that has no icon.
    static engine::Sprite* getSpriteByGoalType(GoalKind kind, int type);

private:
    struct Goal {
        GoalKind kind;
        int type;
        int needed;
        engine::Label* label;

        int countIn(const PlayInfo& tally) const;
    };

    void initTimeBar(const Level& level);
    void initGoalBottomLayer(const Level& level);
    void addGoal(GoalKind kind, int type, int needed);
    engine::Label* addLabel(const std::string& text, const char* font, engine::Vec2 at, engine::Vec2 scale);
    void showLeft(int limit, int used);

    int levelId_;
    int maxTime_;
    int maxShoots_;
    engine::Label* lbLevel_ = nullptr;
    engine::Label* lbTips_ = nullptr;
    std::vector<Goal> goals_;
};

}  // namespace vortle
