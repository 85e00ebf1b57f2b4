/*
 * Writes into a level's JSON where everything on the board stands for one visit to a course. Boxes
 * are reduced to whole-number corners by cornerOf(). Stars and then decorations draw from the
 * caller's random numbers, so a change to the draws for the stars also changes the decorations and
 * whatever is drawn afterwards.
 */
#include "assets/levels/BoardKeys.h"

#include <algorithm>

#include "assets/tracks/Playfield.h"
#include "assets/tracks/Spots.h"
#include "assets/tracks/TunnelCover.h"

namespace assets {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr int kCoverDepth = 20;

// Rounds to the nearest whole number, so 10.6 becomes 11. The size is not written.
Json::Value cornerOf(const Rect& box) {
    Json::Value corner;
    corner["x"] = static_cast<int>(std::lround(box.left()));
    corner["y"] = static_cast<int>(std::lround(box.top()));
    return corner;
}

void addCovers(Json::Value& level, const Itinerary::Visit& visit) {
    const Track& track = visit.course.track;
    // The covers stay where they are when the track is run backwards; only the tunnel's index
    // range has to be taken from the reversed track.
    const IndexRange tunnel = visit.reversed ? track.reversed().tunnel() : track.tunnel();
    for (const TunnelCover& cover : coversOf(track)) {
        Json::Value& entry = level["npc"].append(cornerOf(cover.box));
        entry["name"] = cover.frameName;
        entry["z"] = kCoverDepth;
        entry["npc_down"] = tunnel.first;
        entry["npc_up"] = tunnel.last;
    }
}

/// The first falls anywhere; each of the others is the farthest, of a handful, from those before it.
void addStars(Json::Value& level, std::vector<Vec2> spots, Random& random) {
    constexpr size_t kStars = 3;
    constexpr size_t kHandful = 8;
    std::vector<Vec2> stars;
    const auto room = [&stars](Vec2 spot) {
        float nearest = kScreen.top();
        for (const Vec2 star : stars) {
            nearest = std::min(nearest, star.distanceTo(spot));
        }
        return nearest;
    };
    // Needs three different spots. readCourses() makes sure of them for the forward direction, but
    // its reversed list may be empty, and such a course must not be visited reversed.
    while (stars.size() < kStars) {
        random.shuffle(spots);
        const std::span handful(spots.data(), std::min(kHandful, spots.size()));
        // Before the first star all spots tie, and max() then returns the first of the shuffled
        // handful, which is a random one.
        stars.push_back(std::ranges::max(handful, {}, room));
        // Removes every spot equal to the chosen one, so no two stars coincide. The list is a
        // copy, and the course keeps its own.
        std::erase(spots, stars.back());
        level["star"].append(cornerOf(Rect::around(stars.back(), kStarSize)));
    }
}

void addDecorations(Json::Value& level, std::vector<Vec2> spots, int theme, bool plain, Random& random) {
    constexpr float kMostTurn = 18;
    random.shuffle(spots);
    spots.resize(std::min<size_t>(spots.size(), kDecorationKinds));
    // Kinds follow in turn from a random start, and there are no more spots than kinds, so none
    // appears twice. With five kinds and a start at 3, the order would be 3, 4, 0, 1, 2.
    int kind = random.below(kDecorationKinds);
    for (const Vec2 spot : spots) {
        Json::Value& entry = level["widget"].append(cornerOf(Rect::around(spot, kDecorationSize)));
        entry["name"] = decorationName(theme, kind++ % kDecorationKinds);
        // The cast drops the fraction, so -17.6 becomes -17. A plain board makes no draw here or
        // for the flip, which leaves the random numbers at a different point for later users.
        entry["angle"] = plain ? 0 : static_cast<int>(random.spread(kMostTurn));
        entry["flipX"] = plain ? 0 : random.below(2);
    }
}

}  // namespace

void addBoardKeys(Json::Value& level, const Itinerary::Visit& visit, int theme, bool plain, Random& random) {
    const Course& course = visit.course;
    level["path_id"] = course.track.id;
    level["reverse"] = visit.reversed ? 1 : 0;
    level["textures"][0]["name"] = backgroundName(course.track, theme);
    for (const Vec2 base : course.track.bases) {
        level["shooter"].append(cornerOf(Rect::around(base, kShooterSize)));
    }
    addCovers(level, visit);
    addStars(level, visit.reversed ? course.reversedStarSpots : course.starSpots, random);
    addDecorations(level, course.decorationSpots, theme, plain, random);
}

}  // namespace assets
