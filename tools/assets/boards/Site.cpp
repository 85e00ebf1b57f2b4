/*
 * Turns a track into picture coordinates and measures the space round it. A fine, short-reaching
 * field serves the channel, and a coarse, far-reaching one serves the land and scenery. Both are
 * measured from the converted paths, so paths must stay declared before them.
 */
#include "assets/boards/Site.h"

#include "assets/kit/Shapes.h"
#include "assets/tracks/Playfield.h"
#include "assets/tracks/Spots.h"

namespace assets {
namespace {

constexpr double kFineCell = 2;
constexpr double kFineReach = 64;
constexpr double kFarReach = 400;

Points toPicture(const std::vector<engine::Vec2>& places) {
    Points points;
    // Tracks count y upwards and pictures downwards: 1000 becomes 136.
    for (const engine::Vec2 place : places) points.push_back({place.x, kBoard.height - place.y});
    return points;
}

std::vector<Points> pathsOf(const Track& track) {
    std::vector<Points> paths;
    for (const TrackPath& path : track.paths) paths.push_back(toPicture(path.points));
    return paths;
}

Field roomAround(const Track& track, const std::vector<Points>& paths) {
    const Field toPaths = Field::distanceTo(paths, kFarReach);
    // The spots go in as one line, which works since only points are measured.
    const Field toDecorations = Field::distanceTo({toPicture(decorationSpots(track))}, kFarReach);
    return Field::generate([&](Point place) {
        // The nearest obstacle decides. Values are negative within the lip, and the last distance
        // takes the track's own coordinates, so y is flipped back.
        return std::min<double>({toPaths.at(place) - kLipRadius,
                                 toDecorations.at(place) - kDecorationSize.width / 3,
                                 distanceToPieces(track, {place.x, kBoard.height - place.y})});
    });
}

}  // namespace

Site::Site(const Track& track)
    : paths(pathsOf(track)),
      bases(toPicture(track.bases)),
      pathDistance(Field::distanceTo(paths, kFineReach, kFineCell)),
      room(roomAround(track, paths)) {}

}  // namespace assets
