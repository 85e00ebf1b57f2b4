/*
 * Shapes land and lawns as signed distances rather than as pictures. Water is first allowed
 * wherever the track leaves room and no headland lies, with a wavering edge; its narrow parts are
 * then removed, and the land is what remains. The lawns are derived from that land by stepping
 * back from its waterline, and lose their own narrow parts in the same way.
 */
#include "assets/boards/Island.h"

namespace assets {
namespace {

constexpr double kNarrowestBeach = 24;
constexpr double kBeachSwing = 26;
// Must stay large enough for the sea to reach the 170 px offshore at which paintSea ends its last
// blend.
constexpr double kDepthReach = 200;

struct Headland {
    Point centre;
    double radius;
};

/// On two or three of the roomier stretches of the screen's edge, never next to each other.
std::vector<Headland> chooseHeadlands(const Site& site, Random& random) {
    constexpr double kApart = 480;
    Points places{{0, 40}, {640, 40}, {-20, 330}, {660, 330}, {-20, 680}, {660, 680}, {0, 1010}, {640, 980}};
    random.shuffle(places);
    // Keeps the shuffled order within both groups, so cramped places are used only when the
    // roomier ones yield too few.
    std::stable_partition(places.begin(), places.end(),
                          [&](Point place) { return site.room.at(place) > 75; });
    const std::size_t count = 2 + random.below(2);
    std::vector<Headland> headlands;
    for (const Point place : places) {
        const auto isNear = [&](const Headland& other) { return (other.centre - place).length() < kApart; };
        if (headlands.size() < count && std::ranges::none_of(headlands, isNear)) {
            headlands.push_back({place, random.between(140, 200)});
        }
    }
    return headlands;
}

/// The field's region with every part that a disc of this radius does not fit into taken away.
Field withoutNarrows(const Field& depth, double radius, double leastArea) {
    // Shrinks the region by the radius, and the line below grows what is left back. With a radius
    // of 24, water 40 px wide vanishes, while a strip 60 px wide shrinks to 12 and returns to 60.
    // The area limit applies to the shrunken shape.
    const Field core = depth.depthWithin(radius, leastArea, kDepthReach + radius);
    return Field::generate([&](Point place) { return core.at(place) + radius; });
}

Field growLand(const Site& site, Random& random) {
    const std::vector<Headland> headlands = chooseHeadlands(site, random);
    const Field swell = Field::noise(120, random);
    const Field offshore = Field::generate([&](Point place) {
        double distance = site.room.at(place) - kNarrowestBeach;
        for (const Headland& headland : headlands) {
            distance = std::min(distance, (place - headland.centre).length() - headland.radius);
        }
        // The swell moves the waterline out by 0 to 26 px, so before narrow water goes, it lies 24
        // to 50 px from the lip.
        return distance - kBeachSwing * swell.at(place);
    });
    // The wider the narrowest water, the fewer lagoons an island has.
    const double narrowestWater = random.pick(std::array{20.0, 24.0, 52.0});
    const Field sea = withoutNarrows(offshore, narrowestWater, 900);
    return Field::generate([&](Point place) { return -sea.at(place); });
}

}  // namespace

Island Island::grow(const Site& site, bool lush, Random& random) {
    const Field inland = growLand(site, random);
    const Field fringe = Field::noise(60, random);
    const Field lawns = Field::generate([&](Point place) {
        // Sets a lush lawn's edge 14 to 26 px in from the waterline; other lawns start 26 to 38 px
        // in and also keep 10 to 22 px from the channel and pieces.
        const double wander = 12 * fringe.at(place);
        return lush ? inland.at(place) - 14 - wander
                    : std::min(inland.at(place) - 26, site.room.at(place) - 10) - wander;
    });
    return {inland, withoutNarrows(lawns, 12, 700)};
}

}  // namespace assets
