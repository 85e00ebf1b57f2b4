// What the application tells `Navigation` about its screens, so that they can open each other in circles
// without including each other.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "services/layout/Layout.h"
#include "services/navigation/SceneId.h"
#include "services/navigation/TargetScenes.h"

namespace engine {
class Scene;
}

namespace vortle {

struct SceneTable {
    struct Row {
        SceneId id;
        /// What `--scene` calls it; empty when it cannot be started at.
        std::string_view name;
        engine::Scene* (*make)();
        engine::Size designSize = kDesignSize;
        /// Run before the game starts at this scene, in place of what the way to it would have done.
        void (*prepare)() = nullptr;
    };

    std::span<const Row> rows;
    std::function<engine::Scene*(TargetScenes)> makeLoadingScene;
    /// Releases the game's services when the player quits.
    std::function<void()> shutDown;
};

}  // namespace vortle
