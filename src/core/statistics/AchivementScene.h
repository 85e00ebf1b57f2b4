// The statistics screen: nine lifetime values, and the way to the host's leaderboards and achievements.
#pragma once

#include <span>
#include <string>

#include "services/ui/SlidingScreen.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

namespace vortle {

class AchivementScene : public SlidingScreen {
public:
    static engine::Scene* scene();

    AchivementScene() : SlidingScreen("AchivementScene") {}
    bool init() override;
    void onKeyReleased(engine::Key key) override;

private:
    struct Row {
        const char* textKey;
        std::string value;
    };

    /// From the top of the screen down.
    static std::vector<Row> readRows();

    void initButtons();
    void initLeftLabel(std::span<const Row> rows);
    void initRightLabel(std::span<const Row> rows);
    engine::Label* createWordLabel(const std::string& text);

    void menuLeaderboardCallback(Node* sender);
    void menuAchievementsCallback(Node* sender);
    void menuBackCallback(Node* sender);
    void leaveScene();
    void leaveSceneCallback();

    Node* dialog_ = nullptr;
};

}  // namespace vortle
