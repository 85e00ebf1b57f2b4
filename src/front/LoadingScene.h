// The screen between two heavy ones. Once the old scene has gone it frees the frames and textures that
// nothing uses any more, and fades into its target.
#pragma once

#include "engine/scene/Scene.h"
#include "services/navigation/TargetScenes.h"
#include "services/ui/Screen.h"

namespace vortle {

class LoadingScene : public Screen {
public:
    static engine::Scene* scene(TargetScenes target);

    explicit LoadingScene(TargetScenes target) : Screen("LoadingScene"), targetScene_(target) {}
    bool init() override;

private:
    void onEnterTransitionFinished() override;

    void update();

    TargetScenes targetScene_;
};

}  // namespace vortle
