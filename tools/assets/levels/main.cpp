// Makes the path files, the bird-path file and the level files of the four modes.

#include <filesystem>
#include <fstream>
#include <iostream>

#include <json/writer.h>

#include "assets/levels/LevelMaker.h"
#include "assets/tracks/PathShape.h"
#include "assets/tracks/TrackFiles.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

void writeJson(const fs::path& file, const Json::Value& value) {
    fs::create_directories(file.parent_path());
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    std::ofstream output(file);
    // std::endl flushes before the test, so a write that fails only when the buffer is emptied is
    // still reported.
    if (!(output << Json::writeString(compact, value) << std::endl)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void addPath(Json::Value& file, const std::string& name, const std::vector<vortle::ControlPoint>& controls) {
    Json::Value& entry = file["paths"].append({});
    entry["path_type"] = name;
    for (const vortle::ControlPoint& control : controls) {
        Json::Value& point = entry["path"].append({});
        point["x"] = control.x;
        point["y"] = control.y;
    }
}

Json::Value pathFileOf(const Track& track) {
    Json::Value file;
    for (size_t index = 0; index < track.paths.size(); ++index) {
        // Paths are named from 1, so the track's first one becomes path1.
        addPath(file, "path" + std::to_string(index + 1), track.paths[index].controls);
    }
    return file;
}

// A flight statement opens a new shape, and the statements after it go to that shape until the
// next flight.
Json::Value birdPathFileOf(const fs::path& source) {
    std::vector<std::pair<std::string, PathShape>> flights;
    for (const Statement& statement : readStatements(source)) {
        if (statement.keyword == "flight") {
            // The shape starts empty and is filled in place through back() by the statements that
            // follow.
            flights.emplace_back(statement.word(0), PathShape());
        } else if (flights.empty() || !flights.back().second.take(statement)) {
            statement.fail("unexpected '" + statement.keyword + "'");
        }
    }
    Json::Value file;
    for (const auto& [name, shape] : flights) {
        addPath(file, name, shape.controlPoints());
    }
    return file;
}

// Tracks are read first because the courses are built from them. The courses are then shared by
// the four modes, while each mode has its own plan and starts its own itinerary.
void makeAll(const fs::path& content, const fs::path& output) {
    const std::vector<Track> tracks = readTracks(content);
    for (const Track& track : tracks) {
        writeJson(output / "paths" / (std::to_string(track.id) + ".json"), pathFileOf(track));
    }
    writeJson(output / "birdpath/paths.json", birdPathFileOf(content / "birds/flights.track"));

    const std::vector<Course> courses = readCourses(content / "levels/tracks.plan", tracks);
    for (const std::string mode : {"puzzle", "arcade", "fantasy", "challenge"}) {
        // The plan is a temporary that is gone once the loop begins; the levels are values of
        // their own and do not refer to it.
        for (const Json::Value& level :
             makeLevels(Plan::read(content / "levels" / (mode + ".plan")), courses)) {
            // The level's id names its file, so level 7 of arcade goes to level/arcade/7.txt.
            writeJson(output / "level" / mode / (level["id"].asString() + ".txt"), level);
        }
    }
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " CONTENT_DIR ASSETS_DIR\n";
        return 2;
    }
    try {
        // Files are written as they are made, so those finished before an exception stay on disk.
        assets::makeAll(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
