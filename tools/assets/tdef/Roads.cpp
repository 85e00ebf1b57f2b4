/*
 * Paints the roads onto the ground: first one bed for all of them, then marks and boardwalks road
 * by road. Each starts from the plan's corners, which are eased into curves and resampled into
 * evenly spaced steps. The distance from the coast then decides what a step gets: chevrons well
 * inland, planks at sea and just behind the shore. Stretches that a later road shares with the
 * first are left out of its steps, so they are decorated once.
 */
#include "assets/tdef/Ground.h"

namespace assets::tdef {
namespace {

constexpr double kPlankPitch = 13;
/// How far a boardwalk reaches onto the land.
constexpr double kAbutment = 30;
/// How far from a corner the road begins to bend.
constexpr double kEasing = 30;

/// The walked line with its corners eased by a few pixels.
Path eased(const Points& corners) {
    const auto toward = [](Point from, Point to) {
        // A bend takes at most half of a segment, so the bends at its two ends can't overlap. On a
        // segment of 40 each takes 20 and they meet in the middle.
        return from + polar(std::min(kEasing, (to - from).length() / 2), (to - from).angle());
    };
    Path road = Path().moveTo(corners.front());
    for (std::size_t index = 1; index + 1 < corners.size(); ++index) {
        const Point corner = corners[index];
        road.lineTo(toward(corner, corners[index - 1])).quadTo(corner, toward(corner, corners[index + 1]));
    }
    return road.lineTo(corners.back());
}

/// The points of a road, a step apart, less those that an earlier road has already.
Points ownSteps(const MapPlan& plan, std::size_t road, double step) {
    Points steps = resampled(eased(plan.roads[road]).flattened(), step);
    if (road == 0) return steps;
    // The first road is sampled more finely than the distance of 20 tested below, so no shared
    // point slips through between two samples.
    const Points shared = resampled(eased(plan.roads.front()).flattened(), 4);
    std::erase_if(steps, [&](Point point) {
        return std::ranges::any_of(shared, [point](Point other) { return (other - point).length() < 20; });
    });
    return steps;
}

void drawRoadBed(Canvas& canvas, const MapPlan& plan, Random& random) {
    const Theme& theme = plan.season.theme;
    Path roads;
    // All the roads go into one path, so they merge where they meet instead of laying edges across
    // each other.
    for (const Points& road : plan.roads) roads += eased(road);
    Path land;
    for (const Points& coast : plan.coasts) land += polygon(offset(resampled(coast, 12), -12));

    const auto ashore = canvas.clip(land);
    canvas.softStroke(roads, {theme.sand.dark, 0.3}, kRoadWidth + 16, {2, {1, 2.5}});
    // Each narrower stroke leaves a band of the one before: 3.5 px of lip and 3 px of sand on
    // either side of the bed.
    canvas.stroke(roads, theme.lip, kRoadWidth + 13);
    canvas.stroke(roads, theme.sand.base, kRoadWidth + 6);

    const auto bed = canvas.layer();
    canvas.stroke(roads, mix(theme.channel, theme.channelShade, 0.5), kRoadWidth);
    // From here paint sticks only where the layer already has some, which is the stroke above.
    // That is why the speckles can be scattered over the whole screen and still stay on the road.
    const auto within = canvas.blend(Blend::Atop);
    canvas.softStroke(roads, theme.channel, kRoadWidth - 5, {3, {2, 4}});
    canvas.softStroke(roads, {theme.sand.base, 0.5}, kRoadWidth - 30, {7, {1, 3}});
    speckle(canvas, MapPlan::kScreen, 5000, {theme.channelShade, 0.35}, random, 1.5);
    speckle(canvas, MapPlan::kScreen, 4000, {theme.lip, 0.45}, random, 1.3);
}

/// Chevrons that show the way, and pebbles along the verges.
void drawRoadMarks(Canvas& canvas, const MapPlan& plan, std::size_t road, Random& random) {
    constexpr std::size_t kStepsPerMark = 18;
    const Points steps = ownSteps(plan, road, 5);
    // Steps are 5 px apart, so the marks are 90 px apart and the first is 20 px in. The bound
    // keeps the next step available for the direction.
    for (std::size_t index = 4; index + 2 < steps.size(); index += kStepsPerMark) {
        // Boardwalks begin within 30 px of the coast; the extra 15 keep the marks clear of their
        // planks.
        if (plan.inland(steps[index]) < kAbutment + 15) continue;
        const auto placed = canvas.at(steps[index], (steps[index + 1] - steps[index]).angle());
        const Path chevron("M-5 -10 L5 0 L-5 10");
        canvas.stroke(chevron.moved({-1.5, 0}), {plan.season.theme.channelShade, 0.22}, 4);
        canvas.stroke(chevron, {plan.season.theme.lip, 0.5}, 3.5);

        // In the chevron's turned frame x runs along the road and y across it, so this picks a
        // spot just inside one edge.
        const Point verge(random.spread(20), (random.chance(0.5) ? 1 : -1) * (kRoadWidth / 2 - 3));
        for (const double radius : {4.5, 3.0})
            drawRock(canvas, verge + Point(radius * 5, 0), radius, plan.season.theme, random);
    }
}

void drawBoardwalk(Canvas& canvas, const Points& steps, Random& random) {
    constexpr double kHalfWidth = kRoadWidth / 2 + 5;
    // One edge forward and the other backward make a closed outline of the deck.
    Points deck = offset(steps, kHalfWidth);
    std::ranges::reverse_copy(offset(steps, -kHalfWidth), std::back_inserter(deck));
    canvas.softFill(polygon(deck), {palette::kShadow, 0.5}, {4, {2, 9}});
    canvas.fill(polygon(deck), palette::kWood.dark);
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // The quarter turn lays the board across the road. Boards are 1.5 shorter than their pitch
        // along the road, and the dark deck shows in the gaps.
        const auto placed = canvas.at(steps[index], headingAt(steps, index) + kPi / 2 + random.spread(0.03));
        const Color wood = mix(0xDCA868, 0xB87C40, random.unit());
        const Box board = Box::around({random.spread(2), 0}, 2 * kHalfWidth, kPlankPitch - 1.5);
        solid(canvas, roundedRect(board, 2.5), {lighter(wood, 0.2), wood, palette::kWood.dark}, {1.1, 1.5});
        const double grain = random.spread(14);
        canvas.stroke(line({grain - 12, random.spread(2)}, {grain + 12, random.spread(2)}),
                      {palette::kWood.dark, 0.3}, 0.9);
    }
    for (const double side : {-1.0, 1.0}) {
        const Points rail = offset(steps, side * (kHalfWidth - 4));
        rope(canvas, rail, 6);
        const std::size_t spans = std::max<std::size_t>(rail.size() / 5, 1);
        for (std::size_t post = 0; post <= spans; ++post) {
            // Multiplying before dividing puts a post on both the first and the last point. A rail
            // of 12 points has two spans and posts at 0, 5 and 11.
            const Point place = rail[post * (rail.size() - 1) / spans];
            solid(canvas, circle(place, 6.5), palette::kWood, {1.3, 1.5, 2.5});
            canvas.stroke(circle(place, 3), {palette::kWood.dark, 0.4}, 1);
        }
    }
}

void drawBoardwalks(Canvas& canvas, const MapPlan& plan, std::size_t road, Random& random) {
    const Points steps = ownSteps(plan, road, kPlankPitch);
    const auto isWet = [&](Point point) { return plan.inland(point) < kAbutment; };
    // Walks the steps from one wet run to the next. Runs of fewer than three steps get no
    // boardwalk, and a run that lasts to the end of the road ends the loop.
    for (auto first = std::ranges::find_if(steps, isWet); first != steps.end();) {
        const auto last = std::find_if_not(first, steps.end(), isWet);
        if (last - first > 2) drawBoardwalk(canvas, Points(first, last), random);
        first = std::find_if(last, steps.end(), isWet);
    }
}

}  // namespace

void drawRoads(Canvas& canvas, const MapPlan& plan, Random& random) {
    // The bed must be complete before any marks, or a later road's bed would cover them.
    drawRoadBed(canvas, plan, random);
    for (std::size_t road = 0; road < plan.roads.size(); ++road) {
        drawRoadMarks(canvas, plan, road, random);
        drawBoardwalks(canvas, plan, road, random);
    }
}

}  // namespace assets::tdef
