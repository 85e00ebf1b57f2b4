// The boardwalks that roof the tunnels, each built along its own stretch of track.
#include "assets/pieces/Pieces.h"
#include "assets/props/Props.h"
#include "assets/tracks/Playfield.h"
#include "assets/tracks/TrackFiles.h"
#include "assets/tracks/TunnelCover.h"

namespace assets::pieces {
namespace {

// Builds a picture of a boardwalk for each tunnel cover of each track. For each cover, drawCover
// turns the covered stretch of path into a spine in picture coordinates, drawBoardwalk lays planks
// and ropes along it, and drawChute then cuts a trough wherever crossingLanes finds another
// stretch of track passing over. The order matters, since the troughs must be painted on top of
// the planks.
constexpr double kHalfWidth = 42;
constexpr double kPlankWidth = 21;
constexpr Tones kDriftwood{0xF0D2A0, 0xC8945C, 0x5A3418};

void drawPlank(Canvas& canvas, Point centre, double heading, Random& random) {
    // The quarter turn lays the plank's long side across the track.
    const auto placed = canvas.at(centre, heading + kPi / 2 + random.spread(0.035));
    // Planks are spaced at most 21 apart, so the extra 1.5 makes neighbours overlap and hides the
    // seams.
    const Box box = centred(2 * (kHalfWidth + random.spread(3)), kPlankWidth + 1.5);
    const Path plank = roundedRect(box, 6);
    const Color face = mix(kDriftwood.light, kDriftwood.base, random.between(0, 0.55));
    const Color end = mix(kDriftwood.base, kDriftwood.dark, 0.4);
    outlined(canvas, plank, linear({box.x, 0}, {box.right(), 0}, {end, {0.3, face}, {0.7, face}, end}),
             kDriftwood.dark, 1.4);
    canvas.innerShadow(plank, {kDriftwood.dark, 0.5}, {1.5, {-1, -2.5}});
    canvas.innerShadow(plank, {kWhite, 0.5}, {0.5, {0.6, 1.5}});
    const auto clipped = canvas.clip(plank);
    woodGrain(canvas, box, random, 0.35);
    if (random.chance(0.4))
        canvas.stroke(ellipse({random.spread(14), 0}, 4.5, 2.5), {kDriftwood.dark, 0.55}, 1.2);
}

void drawBoardwalk(Canvas& canvas, const Points& spine) {
    // Seeding by the spine's length makes a given stretch come out the same on each run.
    Random random(spine.size());
    const Path footprint = taperedStroke(spine, [](double) { return 2 * kHalfWidth; });
    canvas.softFill(footprint, {0x20100C, 0.55}, {3.5, {3, 5}, 2});
    canvas.fill(taperedStroke(spine, [](double) { return 2 * kChannelRadius; }), kDriftwood.dark);

    const double last = spine.size() - 1.0;
    // Rounding up squeezes the planks together rather than leaving a gap at the end.
    const int planks = static_cast<int>(std::ceil(last * vortle::kSampleSpacing / kPlankWidth));
    for (int plank = 0; plank < planks; ++plank) {
        // Takes the middle of each plank's equal share: with last at 30 and 4 planks, the indices
        // are 3, 11, 18 and 26. The heading reads three points to either side, so each share must
        // span at least six points.
        const auto index = static_cast<std::size_t>(last * (plank + 0.5) / planks);
        drawPlank(canvas, spine[index], (spine[index + 3] - spine[index - 3]).angle(), random);
    }
    for (const int side : {-1, 1}) rope(canvas, offset(resampled(spine, 6), side * 31), 6.5);
}

/// The trough in which another lane crosses the boardwalk.
void drawChute(Canvas& canvas, const Points& lane) {
    const Points spine = resampled(lane, 6);
    const Path floor = taperedStroke(spine, [](double) { return 2 * kChannelRadius; });
    canvas.softFill(floor, {0x20100C, 0.5}, {2.5, {1.5, 3}, 2});
    hollow(canvas, floor, palette::kWood, 5);
    for (const double across : {-14, 0, 14})
        canvas.stroke(polyline(offset(spine, across)), {palette::kWood.dark, 0.4}, 1.2);
    for (const int side : {-1, 1}) {
        const Path rail = taperedStroke(offset(spine, side * (kChannelRadius + 1)), [](double) { return 8; });
        solid(canvas, rail, kDriftwood, {1.2, 2, 2});
    }
}

/// The runs of other lanes that pass over the spine.
std::vector<Points> crossingLanes(const Track& track, const Points& spine,
                                  const std::function<Point(engine::Vec2)>& toPicture) {
    std::vector<Points> lanes;
    for (const TrackPath& path : track.paths) {
        // Reset for each path, so runs on different paths never join. A path that crosses twice,
        // leaving the spine in between, gives two lanes.
        bool wasOver = false;
        for (int index = 0; index < path.size(); ++index) {
            const Point place = toPicture(path.points[index]);
            const auto isBelow = [place](Point below) { return (below - place).length() < kHalfWidth + 22; };
            // Leaves out the tunnel and a margin round it, or the covered path would count as
            // crossing its own roof. The test is by index and applies to each path alike.
            const bool isOver = !track.tunnel().widened(Track::kTunnelApproach * 2).contains(index) &&
                                std::ranges::any_of(spine, isBelow);
            if (isOver && !wasOver) lanes.emplace_back();
            if (isOver) lanes.back().push_back(place);
            wasOver = isOver;
        }
    }
    return lanes;
}

void drawCover(Canvas& canvas, const Track& track, const TunnelCover& cover) {
    const engine::Vec2 centre = cover.box.centre();
    const auto toPicture = [centre](engine::Vec2 place) {
        // Puts the origin at the middle of the cover and flips y, which grows upward on the track
        // but downward in the picture.
        return Point(place.x - centre.x, centre.y - place.y);
    };
    Points spine;
    // Both ends are included. The range is read without a test, so the track must have a covered
    // stretch.
    for (int index = track.covered->first; index <= track.covered->last; ++index) {
        spine.push_back(toPicture(track.paths[cover.path].points[index]));
    }
    drawBoardwalk(canvas, spine);
    for (const Points& lane : crossingLanes(track, spine, toPicture)) drawChute(canvas, lane);
}

}  // namespace

void addTunnelCovers(Sheet& sheet) {
    for (const Track& track : readTracks(contentFile(""))) {
        for (const TunnelCover& cover : coversOf(track)) {
            sheet.draw(cover.frameName, static_cast<int>(cover.box.size.width),
                       static_cast<int>(cover.box.size.height),
                       [&](Canvas& canvas) { drawCover(canvas, track, cover); });
        }
    }
}

}  // namespace assets::pieces
