// Seascapes written as lists of islands and the things that lie on and round them.
#pragma once

#include <vector>

#include "assets/kit/Canvas.h"
#include "assets/props/Theme.h"

namespace assets {

enum class Thing {
    Palm,
    Tree,
    Fir,
    Bush,
    Broadleaf,
    Flower,
    Toadstools,
    Lilies,
    Rock,
    Skerry,
    Floe,
    Crystals,
    Shell,
    Starfish,
    Crab,
    Fish,
    Ray,
    Jellyfish,
    Frog,
    Butterfly,
    Penguin,
    Seal,
    Gull,
    Boat,
    Lifebuoy,
    Parasol,
    Chest,
    Campfire,
    Lantern,
    Idol,
    Igloo,
    Snowman,
};

struct PlacedThing {
    Thing thing;
    Point centre;
    double radius;
    double angle = 0;
};

struct Seascape {
    std::vector<Points> islands{};  ///< The landmarks of each coast.
    std::vector<Points> lawns{};
    Drawing onWater{};  ///< Drawn between the sea and the land.
};

void drawSeascape(Canvas& canvas, const Box& box, const Seascape& seascape, const Theme& theme = kBeach);
void drawProps(Canvas& canvas, const std::vector<PlacedThing>& props, const Theme& theme = kBeach);

}  // namespace assets
