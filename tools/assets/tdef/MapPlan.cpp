/*
 * Turns a level's JSON into outlines in pixels and answers where a point lies in relation to them.
 * Reading scales grid cells by the cell size once, so whatever uses the plan afterwards works in
 * pixels. The distance and lawn queries share one even-odd test over the stored outlines.
 */
#include "assets/tdef/MapPlan.h"

#include "assets/tdef/Flipbook.h"

namespace assets::tdef {
namespace {

Points pointsOf(const Json::Value& cells) {
    Points points;
    for (const Json::Value& cell : cells) {
        points.push_back(Point(cell[0].asDouble(), cell[1].asDouble()) * MapPlan::kCell);
    }
    return points;
}

// Each edge that spans the point's height and passes to its right flips the answer. Comparing both
// ends with the same strict test counts a shared corner once and skips level edges, so the
// division never meets zero. The outline must not be empty.
bool encloses(const Points& outline, Point point) {
    bool inside = false;
    Point from = outline.back();
    for (const Point to : outline) {
        if ((from.y > point.y) != (to.y > point.y)) {
            inside ^= point.x < mix(from, to, (point.y - from.y) / (to.y - from.y)).x;
        }
        from = to;
    }
    return inside;
}

bool anyEncloses(const std::vector<Points>& outlines, Point point) {
    return std::ranges::any_of(outlines, [point](const Points& outline) { return encloses(outline, point); });
}

}  // namespace

MapPlan MapPlan::read(int level) {
    const std::map<std::string, int> seasonNumbers{{"beach", 0}, {"jungle", 1}, {"moonlit", 2}, {"ice", 3}};
    const Json::Value root = readJson("maps/map" + std::to_string(level) + ".json");

    MapPlan plan{.level = level,
                 .name = root["name"].asString(),
                 .season = seasons()[seasonNumbers.at(root["theme"].asString())]};
    for (const char* group : {"towerbase", "fungus", "airship", "path", "path1"}) {
        if (root.isMember(group)) plan.groups[group] = pointsOf(root[group]);
    }
    // A plan without "path" throws here, which is what lets nest() take the front road unchecked.
    plan.roads.push_back(plan.groups.at("path"));
    if (plan.groups.contains("path1")) plan.roads.push_back(plan.groups.at("path1"));
    for (const Json::Value& island : root["islands"]) plan.coasts.push_back(coastThrough(pointsOf(island)));
    for (const Json::Value& lawn : root["lawns"]) plan.lawns.push_back(pointsOf(lawn));
    return plan;
}

double MapPlan::inland(Point point) const {
    // The screen's width, 1280, also caps the result: with no coasts every point gives -1280. The
    // distance is to the coast's points, not to the lines between them.
    double nearestSquared = kScreen.width * kScreen.width;
    for (const Points& coast : coasts) {
        for (const Point shore : coast) {
            const Point way = shore - point;
            nearestSquared = std::min(nearestSquared, way.x * way.x + way.y * way.y);
        }
    }
    return std::sqrt(nearestSquared) * (anyEncloses(coasts, point) ? 1 : -1);
}

bool MapPlan::isOnLawn(Point point) const {
    return anyEncloses(lawns, point);
}

}  // namespace assets::tdef
