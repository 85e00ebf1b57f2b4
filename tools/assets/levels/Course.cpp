/*
 * Reads one course per statement, finds its track by name and works out in advance the spots for
 * stars and decorations. A faulty statement stops the reading, while a track that does not work in
 * reverse merely gets an empty list of reversed spots.
 */
#include "assets/levels/Course.h"

#include <algorithm>

#include "assets/tracks/Spots.h"
#include "assets/tracks/Statement.h"
#include "assets/tracks/TrackRules.h"

namespace assets {
namespace {

constexpr size_t kFewestStarSpots = 3;

std::vector<engine::Vec2> reversedStarSpotsOf(const Track& track) {
    // One index range cannot stay under the covers of two paths of different lengths once they are reversed.
    const bool keepsItsTunnel = !track.covered || track.paths.size() == 1;
    const Track reversed = track.reversed();
    // The reversed track has to pass the track rules again before any spots are sought on it.
    if (!keepsItsTunnel || !faultsOf(reversed).empty()) {
        return {};
    }
    const std::vector<engine::Vec2> spots = starSpots(reversed);
    // Callers get either no spots or at least three, never one or two.
    return spots.size() < kFewestStarSpots ? std::vector<engine::Vec2>() : spots;
}

}  // namespace

std::vector<Course> readCourses(const std::string& file, const std::vector<Track>& tracks) {
    std::vector<Course> courses;
    for (const Statement& statement : readStatements(file)) {
        const auto track = std::ranges::find(tracks, statement.word(0), &Track::name);
        if (statement.keyword != "track" || track == tracks.end()) {
            // The track is dereferenced right below, so fail() must not return.
            statement.fail("expected 'track' and the name of one");
        }
        // The second factor is optional: "reef 1.2" uses 1.2 both ways, "reef 1.2 0.9" uses 0.9 in
        // reverse.
        const float reversedFactor = statement.number(statement.words.size() > 2 ? 2 : 1);
        courses.push_back({*track, statement.number(1), reversedFactor, decorationSpots(*track),
                           starSpots(*track), reversedStarSpotsOf(*track)});
        if (courses.back().starSpots.size() < kFewestStarSpots) {
            statement.fail(track->name + " has no room for three stars");
        }
    }
    return courses;
}

}  // namespace assets
