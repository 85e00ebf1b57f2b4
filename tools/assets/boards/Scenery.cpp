/*
 * Plants props by trial: random places are drawn until one has room beside the track, suits the
 * prop's habitat and does not crowd what is already planted. Kinds are handled in the season's
 * order, so earlier ones get first choice of the land. Nothing is painted until all places are
 * settled, which allows the stamping order to be reversed.
 */
#include "assets/boards/Scenery.h"

#include <algorithm>

#include "assets/tracks/Playfield.h"

namespace assets {
namespace {

constexpr int kTries = 500;

struct Planted {
    const Prop* prop;
    const Picture* picture;
    Point place;
};

/// How far the place is within the part of the board that the bar does not hide.
double distanceFromEdge(Point place) {
    // Negative beyond the board's edge or behind the bar. The bar's top is measured upwards from
    // the bottom, hence the subtraction from the height.
    return std::min({place.x, place.y, kBoard.width - place.x, kBoard.height - kBottomBar.top() - place.y});
}

bool isAtHome(const Prop& prop, Point place, const Island& island) {
    const double inland = island.inland.at(place);
    const double inLawn = island.lawnDepth.at(place);
    const double fromEdge = distanceFromEdge(place);
    // For a radius of 20, Sea starts 30 px offshore, Shallows spans 14 to 44 px offshore, and Lawn
    // needs only 4 px of grass at the centre. Rim wants the centre from 4 px beyond the edge to 14
    // px within it, so the prop is always cut off.
    switch (prop.habitat) {
        case Habitat::Sea: return -inland > prop.radius + 10 && fromEdge > prop.radius * 0.7;
        case Habitat::Shallows:
            return -inland > prop.radius * 0.7 && -inland < prop.radius + 24 && fromEdge > 0;
        case Habitat::Bare: return inland > prop.radius && -inLawn > prop.radius && fromEdge > prop.radius;
        case Habitat::Lawn: return inLawn > prop.radius * 0.2 && fromEdge > 0;
        case Habitat::Land: return inland > prop.radius * 0.8 + 4 && fromEdge > prop.radius * 0.7;
        case Habitat::Rim:
            return inland > prop.radius * 0.4 && fromEdge > -prop.radius * 0.2 &&
                   fromEdge < prop.radius * 0.7;
    }
    return false;
}

/// Different things may huddle, while two of a kind keep their distance.
bool crowds(const Prop& prop, Point place, const Planted& other) {
    const double apart = (other.place - place).length();
    const double touching = prop.radius + other.prop->radius;
    // Kinds are told apart by address, so both must point into the same scenery list. Two small
    // props of radius 20 stay 90 px apart; one of 20 beside another kind of 30 needs just 45.
    const bool isSmallTwin = other.prop == &prop && prop.radius < 30;
    return apart < (isSmallTwin ? touching + 50 : touching * 0.9);
}

}  // namespace

void paintScenery(Canvas& canvas, const Site& site, const Island& island, const Materials& materials,
                  Random& random) {
    std::vector<Planted> planted;
    for (std::size_t kind = 0; kind < materials.stamps.size(); ++kind) {
        const Prop& prop = materials.season.scenery[kind];
        const std::vector<Picture>& variants = materials.stamps[kind];
        const std::size_t firstVariant = random.below(static_cast<int>(variants.size()));
        const bool isLandmark = prop.count == 1;
        int wanted = isLandmark && random.chance(0.35) ? 0 : prop.count;
        // The tries are shared by all copies of a prop, so a cramped board simply gets fewer of
        // them.
        for (int attempt = 0; attempt < kTries && wanted > 0; ++attempt) {
            // The extra 20 px let Rim props have their centre off the board.
            const Point place = random.inside(kBoard.grown(20));
            if (site.room.at(place) > prop.radius * 1.1 && isAtHome(prop, place, island) &&
                std::ranges::none_of(planted,
                                     [&](const Planted& other) { return crowds(prop, place, other); })) {
                // Counting down also turns the variants over: from first variant 4 of 6 and 3
                // wanted, the copies use 1, 0 and 5.
                planted.push_back({&prop, &variants[(firstVariant + wanted--) % variants.size()], place});
            }
        }
    }
    // Puts what was planted first on top.
    std::ranges::reverse(planted);
    for (const Planted& plant : planted) stamp(canvas, *plant.picture, plant.place);
}

}  // namespace assets
