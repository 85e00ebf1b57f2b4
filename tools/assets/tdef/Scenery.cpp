#include <optional>

#include "assets/tdef/Ground.h"
#include "assets/tdef/Parts.h"

namespace assets::tdef {
namespace {

enum class Habitat { Sea, Land, Lawn, Sand };

/// Finds places for props that keep clear of the roads, the bases and each other.
class Planter {
public:
    Planter(const MapPlan& plan, const std::vector<Box>& reserved, Random& random)
        : plan_(plan), reserved_(reserved), random_(random) {
        for (const Points& road : plan.roads) {
            for (const Point step : resampled(road, 16)) taken_.push_back({step, kRoadWidth / 2 + 8});
        }
        for (const Point base : plan.groups.at("towerbase")) taken_.push_back({base, 44});
        for (const Point fungus : plan.groups.at("fungus")) taken_.push_back({fungus, 20});
        for (const Point airship : plan.groups.at("airship")) taken_.push_back({airship, 40});
        taken_.push_back({plan.nest() - Point(0, 30), 84});
    }

    /// Draws up to `count` props, each of `radius` or somewhat less.
    void scatter(int count, Habitat habitat, double radius,
                 const std::function<void(Point, double radius)>& draw) {
        for (; count > 0; --count) {
            const double size = radius * random_.between(0.72, 1);
            if (const auto place = claim(habitat, size)) draw(*place, size);
        }
    }

private:
    struct Spot {
        Point centre;
        double radius;
    };

    std::optional<Point> claim(Habitat habitat, double radius) {
        constexpr int kTries = 150;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Point place = random_.inside(MapPlan::kScreen);
            if (!isFree(place, radius * 0.85) || !suits(habitat, place, radius)) continue;
            taken_.push_back({place, radius * 0.75});
            return place;
        }
        return std::nullopt;
    }

    bool isFree(Point place, double radius) const {
        const Box reach = Box::around(place, 2 * radius, 2 * radius);
        return std::ranges::all_of(reserved_, [&](const Box& box) { return box.overlap(reach).empty(); }) &&
               std::ranges::all_of(taken_, [&](const Spot& spot) {
                   return (spot.centre - place).length() > spot.radius + radius;
               });
    }

    bool suits(Habitat habitat, Point place, double radius) const {
        if (habitat == Habitat::Sea) return plan_.inland(place) < -radius - 22;
        if (habitat != Habitat::Land && plan_.isOnLawn(place) != (habitat == Habitat::Lawn)) return false;
        return plan_.inland(place) > 22;
    }

    const MapPlan& plan_;
    const std::vector<Box>& reserved_;
    Random& random_;
    std::vector<Spot> taken_;
};

void drawSeaProps(Canvas& canvas, Planter& planter, const Theme& theme, Random& random) {
    planter.scatter(1, Habitat::Sea, 46,
                    [&](Point place, double) { drawBoat(canvas, place, 0.85, random.spread(0.5)); });
    planter.scatter(6, Habitat::Sea, 22, [&](Point place, double radius) {
        drawRock(canvas, place, radius, theme, random, {.mossy = &theme == &kJungle, .inWater = true});
    });
    planter.scatter(5, Habitat::Sea, 26, [&](Point place, double) {
        const double heading = random.angle();
        for (const Point fish : {Point(10, 0), Point(-10, -9), Point(-7, 10)}) {
            drawFish(canvas, place + fish.turned(heading), 0.62, heading);
        }
    });
}

void drawGreenery(Canvas& canvas, Planter& planter, const Theme& theme, Random& random) {
    constexpr Color kPetals[] = {0xFF5A7C, 0xFFB030, 0xFFF4F0, 0xC890FF};
    const auto palm = [&](Point place, double radius) { drawPalm(canvas, place, radius, theme, random); };
    planter.scatter(9, Habitat::Lawn, 84, palm);
    planter.scatter(&theme == &kJungle ? 9 : 5, Habitat::Land, 58, palm);
    planter.scatter(26, Habitat::Lawn, 27, [&](Point place, double radius) {
        drawBush(canvas, place, radius, theme, random);
        if (random.chance(0.5)) drawFlower(canvas, place + Point(6, 4), 9, random.pick(kPetals));
    });
    planter.scatter(24, Habitat::Lawn, 9, [&](Point place, double radius) {
        drawFlower(canvas, place, radius, random.pick(kPetals));
    });
}

void drawFir(Canvas& canvas, Point centre, double radius) {
    const auto placed = canvas.at(centre, 0, radius / 36);
    drawGroundShadow(canvas, {4, 30}, 26);
    drawDrumSide(canvas, {14, 29, 5, 6}, palette::kWood);
    const Path boughs(
        "M0 -30 C8 -16 18 -6 29 0 Q22 7 14 4 Q8 11 0 6 Q-8 11 -14 4 Q-22 7 -29 0 C-18 -6 -8 -16 0 -30 Z");
    for (int tier = 0; tier < 3; ++tier) {
        const auto stacked = canvas.at({0, 15 - tier * 16.0}, 0, 1 - tier * 0.2);
        solid(canvas, boughs, kIceFloe.foliage, {1.4, 2.5, 1.5});
        solid(canvas, boughs.placed({0, -9}, 0, 0.7), kIceFloe.sand, {0, 1.5});
    }
}

void drawWinter(Canvas& canvas, Planter& planter) {
    planter.scatter(20, Habitat::Land, 42,
                    [&](Point place, double radius) { drawFir(canvas, place, radius); });
    planter.scatter(16, Habitat::Land, 20, [&](Point place, double radius) {
        const Point root = place + Point(0, radius * 0.7);
        drawGroundShadow(canvas, root, radius * 0.8);
        for (const int shard : {-1, 1, 0}) {
            drawCrystal(canvas, root + Point(shard * 5, 0), radius * (shard ? 1.15 : 1.7), shard * 0.55);
        }
    });
}

void drawFinds(Canvas& canvas, Planter& planter, const Theme& theme, Random& random) {
    constexpr Color kShells[] = {0xFFA8B4, 0xC4A8FF, 0xFFD0A0, 0x9CE0DC};
    planter.scatter(6, Habitat::Land, 17, [&](Point place, double radius) {
        drawRock(canvas, place, radius, theme, random, {.mossy = &theme == &kJungle});
    });
    if (&theme == &kIceFloe) return;
    planter.scatter(9, Habitat::Sand, 12, [&](Point place, double radius) {
        const double angle = random.spread(1);
        drawShell(canvas, place, radius, angle, random.pick(kShells));
    });
    planter.scatter(6, Habitat::Sand, 14,
                    [&](Point place, double radius) { drawStarfish(canvas, place, radius, random.angle()); });
    planter.scatter(4, Habitat::Sand, 18, [&](Point place, double) {
        drawCoral(canvas, place + Point(0, 12), 0.85, random.spread(0.4), 0xFF7C9C, random);
    });
}

}  // namespace

void drawScenery(Canvas& canvas, const MapPlan& plan, const std::vector<Box>& reserved, Random& random) {
    const Theme& theme = *plan.theme;
    Planter planter(plan, reserved, random);
    drawSeaProps(canvas, planter, theme, random);
    if (&theme == &kMoonlit) {
        planter.scatter(8, Habitat::Sand, 24, [&](Point place, double) { drawLantern(canvas, place, 0.8); });
        for (int firefly = 0; firefly < 30; ++firefly) drawFirefly(canvas, random.inside(MapPlan::kScreen));
    }
    if (&theme == &kIceFloe) {
        drawWinter(canvas, planter);
    } else {
        drawGreenery(canvas, planter, theme, random);
    }
    drawFinds(canvas, planter, theme, random);
}

}  // namespace assets::tdef
