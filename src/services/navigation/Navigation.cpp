/*
 * Looks screens up in the installed table, builds them and hands them to the director. `install`
 * has to come first, as lookups before it find no rows.
 */
#include "services/navigation/Navigation.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "services/navigation/SceneTable.h"

namespace vortle {
namespace {

using engine::Director;
using engine::Transition;

SceneTable installed;

// A null scene, which `make` returns for an unknown id, leaves the running one in place.
void replaceWith(engine::Scene* scene, Transition transition) {
    if (scene) Director::instance().replaceScene(scene, transition);
}

}  // namespace

void Navigation::install(SceneTable table) {
    // The rows are a span, so their array must outlive the navigation.
    installed = std::move(table);
}

engine::Scene* Navigation::make(SceneId id) {
    const auto row = std::ranges::find(installed.rows, id, &SceneTable::Row::id);
    if (row == installed.rows.end()) {
        engine::log("[Navigation] No scene is registered under id %d", static_cast<int>(id));
        return nullptr;
    }
    // Set before the scene is built, and even if the caller opens it later.
    Director::instance().setDesignSize(row->designSize);
    return row->make();
}

void Navigation::open(SceneId id) {
    replaceWith(make(id), {});
}

void Navigation::fadeTo(SceneId id, float seconds) {
    replaceWith(make(id), Transition::fade(seconds));
}

void Navigation::openThroughLoading(TargetScenes target) {
    if (!installed.makeLoadingScene) {
        engine::log("[Navigation] No loading scene is registered");
        return;
    }
    replaceWith(installed.makeLoadingScene(target), Transition::fade(kLoadingFade));
}

void Navigation::quit() {
    // Services are released before the engine is told to end; the callback is optional.
    if (installed.shutDown) installed.shutDown();
    Director::instance().end();
}

}  // namespace vortle
