// The screen between two heavy ones. Once the old scene has gone it frees the frames and textures that
// nothing uses any more, and fades into its target.
#pragma once

#include "engine/scene/Scene.h"
#include "services/navigation/TargetScenes.h"

namespace vortle {

class LoadingScene : public engine::Layer {
public:
    static engine::Scene* scene(TargetScenes target);

    explicit LoadingScene(TargetScenes target) : targetScene_(target) {}
    ~LoadingScene() override;

    bool init() override;

private:
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    void update();

    TargetScenes targetScene_;
};

}  // namespace vortle
