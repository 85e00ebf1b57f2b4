// The help pages that the main menu opens.
#pragma once

#include "engine/scene/Scene.h"
#include "modes/screens/select/PagedScreen.h"

namespace vortle {

class ChallengeHelpScene : public PagedScreen {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<ChallengeHelpScene>(); }
    ChallengeHelpScene() : PagedScreen("ChallengeHelpScene") {}
    bool init() override;

private:
    void goBack() override { leaveFor(SceneId::Menu); }
    int screensToSlideOut() const override { return currentPage() + 1; }
};

}  // namespace vortle
