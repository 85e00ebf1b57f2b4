/*
 * Finds places for decorations and stars by scanning a coarse grid for discs that clear the
 * screen's edge, the controls and the track's pieces. Both searches start from that list and then
 * apply their own distance to the paths. They need a track with at least one path, each with
 * points.
 */
#include "assets/tracks/Spots.h"

#include <algorithm>

#include "assets/kit/Random.h"
#include "assets/tracks/Playfield.h"
#include "assets/tracks/TrackRules.h"

namespace assets {
namespace {

using engine::Vec2;

constexpr int kGridStep = 16;

/// The grid's points at which a disc lies on the screen and touches no control and no piece.
std::vector<Vec2> openPlaces(const Track& track, float radius) {
    std::vector<Vec2> places;
    for (int y = 0; y < kScreen.top(); y += kGridStep) {
        for (int x = 0; x < kScreen.right(); x += kGridStep) {
            const Vec2 place(x, y);
            if (grown(kScreen, -radius).contains(place) && distanceToControls(place) > radius &&
                distanceToPieces(track, place) > radius) {
                places.push_back(place);
            }
        }
    }
    return places;
}

}  // namespace

std::string decorationName(int theme, int kind) {
    return "decoration_" + std::to_string(theme) + "_" + std::to_string(kind + 1) + ".png";
}

std::vector<Vec2> decorationSpots(const Track& track) {
    constexpr size_t kMostSpots = 5;
    constexpr float kApart = 170;
    constexpr float kRadius = kDecorationSize.width / 2;
    std::vector<Vec2> places = openPlaces(track, kRadius + 4);
    // The seed is a property of the track, so the same track gets the same decorations on each
    // run, and so does its reverse.
    Random(track.paths.front().size()).shuffle(places);
    std::vector<Vec2> spots;
    for (const Vec2 place : places) {
        const float beyondLip = track.distanceToPaths(place) - kLipRadius;
        // The centre must lie between 59 and 69 from the path, a narrow band just outside the lip.
        if (spots.size() < kMostSpots && beyondLip > kRadius && beyondLip < kRadius + 10 &&
            std::ranges::all_of(spots, [&](Vec2 spot) { return spot.distanceTo(place) > kApart; })) {
            spots.push_back(place);
        }
    }
    return spots;
}

std::vector<Vec2> starSpots(const Track& track) {
    constexpr float kRadius = kStarSize.width / 2;
    std::vector<Vec2> spots = openPlaces(track, kRadius + 6);
    std::erase_if(spots, [&](Vec2 place) {
        // With these sizes a star's centre is at least 44 from the path.
        return track.distanceToPaths(place) < kRadius + kBallRadius / 2 || !canHitStar(track, place);
    });
    return spots;
}

float distanceToPieces(const Track& track, Vec2 place) {
    // The screen's height serves as the upper limit of the result.
    float nearest = kScreen.top();
    for (const Vec2 base : track.bases) {
        // Negative when the place is inside the base.
        nearest = std::min(nearest, base.distanceTo(place) - kBaseRadius);
    }
    for (const TrackPath& path : track.paths) {
        // Both ends count with the whirlpool's radius, the larger of the two, so the result is the
        // same when the track is reversed.
        for (const Vec2 end : {path.points.front(), path.points.back()}) {
            nearest = std::min(nearest, end.distanceTo(place) - kWhirlpoolRadius);
        }
    }
    return nearest;
}

}  // namespace assets
