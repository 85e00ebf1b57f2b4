/*
 * Turns a packaged JSON file into sampled tracks. Each entry's control points are read as whole
 * numbers, handed to the sampler together with a conversion to local pixels, and the finished
 * track is filed under the entry's type name. A file that cannot be read ends the work early with
 * an empty manager.
 */
#include "core/path/PathFactory.h"

#include "core/curve/Sampling.h"
#include "core/json/JsonDocument.h"
#include "engine/base/Log.h"
#include "services/layout/Layout.h"

namespace vortle {

namespace {

// The two axes go through different conversions, so x and y must not be swapped here.
engine::Vec2 toLocalPixels(engine::Vec2 point) {
    return {Layout::toLocalXPix(point.x), Layout::toLocalYPixPath(point.y)};
}

}  // namespace

PathManager PathFactory::create(int pathId) {
    PathManager manager;
    const JsonDocument file = JsonDocument::load(engine::format("paths/%d.json", pathId));
    if (!file.isValid()) {
        engine::log("read path failed");
        return manager;
    }

    engine::log("read path file begin...");
    const std::vector<JsonView> entries = file.root()["paths"].elements();
    engine::log("Total Path Size:%d", static_cast<int>(entries.size()));
    for (const JsonView entry : entries) {
        engine::log("init path object");
        Path path = readPath(entry);
        engine::log("path size: %d", path.count());
        // The move hands the points over to the manager, so the size has to be logged before this
        // line.
        manager.addPath(entry["path_type"].asString(), std::move(path));
    }
    engine::log("read path file end");
    return manager;
}

Path PathFactory::readPath(JsonView entry) {
    std::vector<ControlPoint> controls;
    for (const JsonView point : entry["path"].elements()) {
        controls.push_back({point["x"].asInt(), point["y"].asInt()});
    }
    return Path(samplePath(controls, toLocalPixels));
}

}  // namespace vortle
