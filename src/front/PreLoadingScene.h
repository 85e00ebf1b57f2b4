// The first screen. Once for each version of the host it converts the packaged sheet images to PNG copies,
// one a frame behind a progress bar; then it gives way to the splash.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class ProgressTimer;
class Scene;
}  // namespace engine

namespace vortle {

class PreLoadingScene : public engine::Layer {
public:
    static engine::Scene* scene();

    bool init() override;

    /// Whether the file `dir` + `name` exists. False for a null name.
    static bool isReleasePngExist(const std::string& dir, const char* name);

private:
    void onEnterTransitionFinished() override;

    void initProgressDisplay();
    void changeProgress(int percent);
    void decodeImgage();
    static void decodeWebp(int index);
    void leaveOnNextFrame();
    void update();

    int decodedCount_ = 0;
    /// Null when there is nothing to convert.
    engine::ProgressTimer* progressBar_ = nullptr;
};

}  // namespace vortle
