/*
 * Scatters a season's props over the map and paints them. All places are claimed before anything
 * is drawn: each claim tries random points against the discs already taken, the reserved boxes and
 * the prop's habitat, then adds its own disc for later claims to avoid. Order therefore matters,
 * as props early in the season's list choose while there is still room.
 */
#include <algorithm>
#include <optional>

#include "assets/tdef/Ground.h"

namespace assets::tdef {
namespace {

/// A season counts its props for a board, whose track leaves less room than a map's roads do.
constexpr double kAbundance = 1.6;

/// Finds places for props that keep clear of the roads, the bases and each other.
class Planter {
public:
    // Whatever must stay clear becomes a disc, a road being a chain of them 16 px apart. The plan
    // must have all three groups, as at() throws otherwise. Plan, boxes and random source are held
    // by reference and must outlive the planter.
    Planter(const MapPlan& plan, const std::vector<Box>& reserved, Random& random)
        : plan_(plan), reserved_(reserved), random_(random) {
        for (const Points& road : plan.roads) {
            for (const Point step : resampled(road, 16)) taken_.push_back({step, kRoadWidth / 2 + 10});
        }
        for (const Point base : plan.groups.at("towerbase")) taken_.push_back({base - Point(0, 10), 50});
        for (const Point fungus : plan.groups.at("fungus")) taken_.push_back({fungus, 22});
        for (const Point airship : plan.groups.at("airship")) taken_.push_back({airship, 44});
        taken_.push_back({plan.nest() - Point(0, 30), 84});
    }

    /// Of the first few places that suit, takes the one farthest from the others of its kind.
    std::optional<Point> claim(const Prop& prop, const Points& kin) {
        constexpr int kTries = 600;
        constexpr std::size_t kChoices = 3;
        Points choices;
        for (int attempt = 0; attempt < kTries && choices.size() < kChoices; ++attempt) {
            const Point place = random_.inside(MapPlan::kScreen);
            if (isFree(place, prop.radius) && suits(prop, place)) choices.push_back(place);
        }
        if (choices.empty()) return std::nullopt;
        // With no kin yet, all choices tie at the screen's width and the first one wins.
        const Point place = std::ranges::max(choices, {}, [&](Point choice) {
            double nearest = MapPlan::kScreen.width;
            for (const Point other : kin) nearest = std::min(nearest, (other - choice).length());
            return nearest;
        });
        // Claiming a little less than the full radius lets neighbours overlap slightly: two props
        // of radius 20 may stand just over 37 apart instead of 40.
        taken_.push_back({place, prop.radius * 0.85});
        return place;
    }

private:
    struct Spot {
        Point centre;
        double radius;
    };

    bool isFree(Point place, double radius) const {
        const Box reach = Box::around(place, 2 * radius, 2 * radius);
        return std::ranges::all_of(reserved_, [&](const Box& box) { return box.overlap(reach).empty(); }) &&
               std::ranges::all_of(taken_, [&](const Spot& spot) {
                   return (spot.centre - place).length() > spot.radius + radius;
               });
    }

    bool suits(const Prop& prop, Point place) const {
        const Box& screen = MapPlan::kScreen;
        const double margin = std::min({place.x, place.y, screen.width - place.x, screen.height - place.y});
        const double inland = plan_.inland(place);
        // Rim props must touch the screen's edge and be cut by it, so they are settled before the
        // margin test that would turn them away.
        if (prop.habitat == Habitat::Rim) return margin < prop.radius / 2 && inland > 20;
        if (margin < prop.radius * 0.8) return false;

        const bool ashore = inland > 16 + prop.radius * 0.6;
        switch (prop.habitat) {
            case Habitat::Sea: return inland < -prop.radius - 18;
            // A band along the coast: with a radius of 20, from 26 to 60 px out. Sea props of that
            // size start at 38.
            case Habitat::Shallows: return inland < -prop.radius - 6 && inland > -prop.radius - 40;
            case Habitat::Bare: return ashore && !plan_.isOnLawn(place);
            // On a map without lawns these props may stand anywhere ashore, as they would
            // otherwise find no place at all.
            case Habitat::Lawn: return ashore && (plan_.lawns.empty() || plan_.isOnLawn(place));
            default: return ashore;
        }
    }

    const MapPlan& plan_;
    const std::vector<Box>& reserved_;
    Random& random_;
    std::vector<Spot> taken_;
};

}  // namespace

void drawScenery(Canvas& canvas, const MapPlan& plan, const std::vector<Box>& reserved, Random& random) {
    Planter planter(plan, reserved, random);
    std::vector<std::pair<const Prop*, Point>> planted;
    for (const Prop& prop : plan.season.scenery) {
        Points kin;
        // The product is rounded down, so a count of 3 becomes 4. A claim that finds no place is
        // dropped, and the map then has fewer props.
        for (int count = static_cast<int>(prop.count * kAbundance); count > 0; --count) {
            if (const auto place = planter.claim(prop, kin))
                planted.emplace_back(&prop, kin.emplace_back(*place));
        }
    }
    // Props that chose first are painted last and so lie on top of those placed after them.
    std::ranges::reverse(planted);
    for (const auto& [prop, place] : planted) {
        const auto placed = canvas.at(place);
        prop->draw(canvas, plan.season.theme, random);
    }
}

}  // namespace assets::tdef
