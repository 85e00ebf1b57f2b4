/*
 * Packs many pictures onto one page. Frames are first trimmed to their visible part, then equal
 * ones are merged, the distinct ones are arranged at several page widths, and the pixels are
 * copied to the best arrangement. The places keep the order of the frames given, so a caller finds
 * a frame by its index even when it shares its pixels with another.
 */
#include "assets/kit/Atlas.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace assets {
namespace {

constexpr int kLargestSide = 4096;
// Every box gets this much extra on each side, filled with copies of its edge pixels, so smoothing
// at a frame's edge does not pick up a neighbour's colour.
constexpr int kBorder = 1;

/// The frame's visible pixels with one clear pixel round them.
Atlas::Place trimmed(const Frame& frame) {
    const Picture& picture = frame.picture;
    if (frame.trim == Trim::No) return {.width = picture.width(), .height = picture.height()};
    // Starts with an inside-out box that the first visible pixel sets right. One such pixel at (5,
    // 7) in a picture of 20 by 20 gives left 4, top 6, right 7 and bottom 9, a box of 3 by 3.
    int left = picture.width();
    int top = picture.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.row(y)[x] >> 24 == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, picture.width()));
            bottom = std::min(y + 2, picture.height());
        }
    }
    // Any visible pixel makes right at least 1, so 0 means a wholly clear frame. It still gets one
    // pixel, as a place must not be empty.
    if (right == 0) return {.width = 1, .height = 1};
    return {.width = right - left, .height = bottom - top, .left = left, .top = top};
}

/// Drops each box in turn where the skyline is lowest, and returns the height of the page.
int arrange(const std::vector<Atlas::Place*>& places, int pageWidth) {
    std::vector<int> skyline(pageWidth);
    for (Atlas::Place* place : places) {
        const int width = place->width + 2 * kBorder;
        int bestX = 0;
        int bestY = -1;
        for (int x = 0; x + width <= pageWidth; ++x) {
            // With the same height to the left, a box starting here could not lie lower than one
            // starting a step earlier, and ties go to the left anyway.
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int y = *std::max_element(&skyline[x], &skyline[x] + width);
            if (bestY < 0 || y < bestY) {
                bestX = x;
                bestY = y;
            }
        }
        // A box wider than the page makes the height too large, so the caller rejects this width.
        if (bestY < 0) return kLargestSide + 1;
        std::fill_n(&skyline[bestX], width, bestY + place->height + 2 * kBorder);
        place->x = bestX + kBorder;
        place->y = bestY + kBorder;
    }
    return std::max(1, std::ranges::max(skyline));
}

/// Arranges the boxes on the smallest page that is not a thin strip, and returns that page.
Picture arrangeTightly(std::vector<Atlas::Place*> places) {
    // Tall boxes first leave fewer gaps. The stable sort keeps equal heights in the order given.
    std::ranges::stable_sort(places, std::greater(), &Atlas::Place::height);
    int bestWidth = 0;
    int bestCost = 0;
    for (int width = 64; width <= kLargestSide; width += width < 1024 ? 64 : 256) {
        const int height = arrange(places, width);
        // Adds a charge for being far from square: 512 by 512 costs 262144, while 256 by 1024,
        // with the same area, costs 311296.
        const int cost = width * height + 64 * std::abs(width - height);
        if (height <= kLargestSide && (bestWidth == 0 || cost < bestCost)) {
            bestWidth = width;
            bestCost = cost;
        }
    }
    if (bestWidth == 0) throw std::runtime_error("the frames do not fit on one page");
    // Arranges once more, because each trial overwrote the places and the last width tried need
    // not be the best.
    return {bestWidth, arrange(places, bestWidth)};
}

void copyWithBorder(const Picture& source, const Atlas::Place& place, Picture& page) {
    for (int y = -kBorder; y < place.height + kBorder; ++y) {
        const std::uint32_t* row = source.row(place.top + std::clamp(y, 0, place.height - 1)) + place.left;
        for (int x = -kBorder; x < place.width + kBorder; ++x) {
            page.row(place.y + y)[place.x + x] = row[std::clamp(x, 0, place.width - 1)];
        }
    }
}

}  // namespace

Atlas packAtlas(const std::vector<Frame>& frames) {
    Atlas atlas;
    // The list gets its full length before pointers into it are taken below; growing it later
    // would leave them dangling.
    std::ranges::transform(frames, std::back_inserter(atlas.places), trimmed);

    std::vector<std::size_t> firstEqual;
    std::vector<Atlas::Place*> distinct;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const auto equal = [&frame = frames[index]](const Frame& other) {
            return other.trim == frame.trim && other.picture == frame.picture;
        };
        // Finds the frame itself at the latest, so the result is never past index.
        firstEqual.push_back(std::ranges::find_if(frames, equal) - frames.begin());
        if (firstEqual.back() == index) distinct.push_back(&atlas.places[index]);
    }

    atlas.page = arrangeTightly(distinct);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // Equal frames take over the arranged place of the first, whose pixels are copied once.
        atlas.places[index] = atlas.places[firstEqual[index]];
        if (firstEqual[index] == index)
            copyWithBorder(frames[index].picture, atlas.places[index], atlas.page);
    }
    return atlas;
}

}  // namespace assets
