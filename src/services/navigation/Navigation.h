// How a screen opens the next one. Asking for a scene that the table lacks logs a line and changes nothing.
#pragma once

#include "services/navigation/SceneId.h"
#include "services/navigation/TargetScenes.h"

namespace engine {
class Scene;
}

namespace vortle {

struct SceneTable;

class Navigation {
public:
    /// Seconds of the fades into and out of the loading scene.
    static constexpr float kLoadingFade = 0.1F;

    static void install(SceneTable table);

    /// A new scene, for a caller that opens it later or in a way of its own; null when the table lacks it.
    [[nodiscard]] static engine::Scene* make(SceneId id);

    /// Replaces the running scene without a transition.
    static void open(SceneId id);
    /// Replaces the running scene inside a fade through black.
    static void fadeTo(SceneId id, float seconds);
    /// Fades to the loading scene, which frees what is no longer used and then opens the target.
    static void openThroughLoading(TargetScenes target);

    /// Releases the game's services and ends the engine.
    static void quit();
};

}  // namespace vortle
