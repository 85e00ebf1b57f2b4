// One level's plan from content/tdef/maps, in pixels. Both the tiled map and its painted ground are made
// from it, so the roads lie where the monsters walk.
#pragma once

#include <map>

#include "assets/props/Props.h"
#include "assets/props/Season.h"

namespace assets::tdef {

struct MapPlan {
    static constexpr int kCell = 40;
    static constexpr int kColumns = 32;
    static constexpr int kRows = 18;
    static constexpr Box kScreen{0, 0, kColumns* kCell, kRows* kCell};

    int level = 0;
    std::string name;
    Season season;
    /// The tiled map's object groups, by name.
    std::map<std::string, Points> groups;
    std::vector<Points> roads;
    std::vector<Points> coasts;
    std::vector<Points> lawns;

    /// Throws if the plan is faulty.
    static MapPlan read(int level);

    Point nest() const { return roads.front().back(); }
    /// How far the point is from the nearest coast: negative at sea.
    double inland(Point point) const;
    bool isOnLawn(Point point) const;
};

}  // namespace assets::tdef
