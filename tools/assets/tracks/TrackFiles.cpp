/*
 * Turns the .track files of a folder into numbered tracks, and refuses them all if one breaks a
 * rule. Each file is cut into runs of statements that begin with "track". A run builds one track,
 * whose shapes are sampled only after its last statement. Malformed text fails at once, whereas
 * broken rules are gathered over all files and thrown together.
 */
#include "assets/tracks/TrackFiles.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "assets/tracks/PathShape.h"
#include "assets/tracks/TrackRules.h"

namespace assets {
namespace {

PathShape secondPath(const Statement& statement, const PathShape& first) {
    // With no words the second path starts empty, and the statements after it give it its shape.
    if (statement.words.empty()) {
        return {};
    }
    if (statement.word(0) == "mirror") {
        return first.mirrored();
    }
    if (statement.word(0) != "turn") {
        statement.fail("a second path is a 'mirror' or a 'turn' of the first");
    }
    // Word 0 is "turn" itself, so the centre comes from 1.
    return first.turnedAbout(statement.point(1));
}

/// From one "track" statement and those that follow it.
Track buildTrack(std::span<const Statement> statements) {
    const Statement& heading = statements.front();
    if (heading.keyword != "track") {
        heading.fail("expected 'track'");
    }
    Track track{.name = heading.word(0)};
    std::vector<PathShape> shapes(1);
    std::vector<engine::Vec2> tunnelMouths;
    for (const Statement& statement : statements.subspan(1)) {
        if (statement.keyword == "base") {
            track.bases = statement.points();
        } else if (statement.keyword == "tunnel") {
            tunnelMouths = {statement.point(0), statement.point(1)};
        } else if (statement.keyword == "second" && shapes.size() == 1) {
            // Shape statements go to the latest shape, so the first path must be complete before
            // this one is derived from it.
            shapes.push_back(secondPath(statement, shapes.front()));
        } else if (!shapes.back().take(statement)) {
            statement.fail("unexpected '" + statement.keyword + "'");
        }
    }
    for (const PathShape& shape : shapes) {
        track.paths.emplace_back(shape.controlPoints());
    }
    // The mouths become indices on the first path, which needs its sampled points. They must stand
    // in path order, or the rules reject the range.
    if (!tunnelMouths.empty()) {
        const TrackPath& first = track.paths.front();
        track.covered = IndexRange{first.indexNearest(tunnelMouths[0]), first.indexNearest(tunnelMouths[1])};
    }
    return track;
}

std::set<std::string> trackFilesIn(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".track") {
            files.insert(entry.path().string());
        }
    }
    return files;
}

}  // namespace

std::vector<Track> readTracks(const std::string& contentFolder) {
    std::vector<Track> tracks;
    std::string faults;
    for (const std::string& file : trackFilesIn(contentFolder + "/tracks")) {
        const std::vector<Statement> statements = readStatements(file);
        for (auto begin = statements.begin(); begin != statements.end();) {
            // The search starts past this run's own heading, or it would find that and never
            // advance.
            const auto end = std::ranges::find(begin + 1, statements.end(), "track", &Statement::keyword);
            Track track = buildTrack({begin, end});
            // The number runs on across files, and names sort as text: 10.track comes before
            // 2.track.
            track.id = static_cast<int>(tracks.size()) + 1;
            for (const std::string& fault : faultsOf(track)) {
                faults += "\n" + begin->place + ": " + track.name + ": " + fault;
            }
            tracks.push_back(std::move(track));
            begin = end;
        }
    }
    if (!faults.empty()) {
        throw std::runtime_error("tracks break the rules:" + faults);
    }
    return tracks;
}

}  // namespace assets
