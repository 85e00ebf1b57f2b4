/*
 * Keeps numbers on a grid over the board and a margin round it, and turns them into lines and
 * back. A field is filled from a function or from distances to points, and at() reads it between
 * nodes. Where it passes a level, outlines() traces closed borders; depthWithin() measures a new
 * field from those borders and signs it by inside and outside. Regions can thus be reshaped by
 * going from border to distance and back.
 */
#include "assets/boards/Field.h"

#include <array>
#include <map>

#include "assets/kit/Shapes.h"

namespace assets {
namespace {

/// Regions end this far beyond the board, where nobody sees them do so.
constexpr Box kExtent = kBoard.grown(200);

/// Takes the grid's corners out of a closed line.
Points smoothed(Points loop) {
    // Each pass gives a point half its own place and a quarter of each neighbour's: offsets of 0,
    // 0, 8, 0, 0 become 0, 2, 4, 2, 0. Reading from the copy keeps already moved neighbours out of
    // the pass.
    constexpr int kPasses = 3;
    const std::size_t count = loop.size();
    for (int pass = 0; pass < kPasses; ++pass) {
        const Points before = loop;
        for (std::size_t index = 0; index < count; ++index) {
            loop[index] =
                mix(before[index], mix(before[(index + count - 1) % count], before[(index + 1) % count], 0.5),
                    0.5);
        }
    }
    // Repeats the first point, so that the stretch from the last point back to it is resampled
    // too. The loop must not be empty.
    loop.push_back(loop.front());
    return resampled(loop, 3);
}

}  // namespace

Field::Field(double cell, double value)
    : cell_(cell),
      columns_(static_cast<int>(kExtent.width / cell) + 1),
      rows_(static_cast<int>(kExtent.height / cell) + 1),
      values_(static_cast<std::size_t>(columns_) * rows_, static_cast<float>(value)) {}

Point Field::placeOf(int column, int row) const {
    return {kExtent.x + column * cell_, kExtent.y + row * cell_};
}

Field Field::generate(const std::function<double(Point)>& value) {
    Field field(kCoarseCell, 0);
    for (int row = 0; row < field.rows_; ++row) {
        for (int column = 0; column < field.columns_; ++column) {
            field.node(column, row) = static_cast<float>(value(field.placeOf(column, row)));
        }
    }
    return field;
}

Field Field::distanceTo(const std::vector<Points>& lines, double reach, double cell) {
    // Starting from the squared reach caps the result: a node with no point near it, or a field of
    // no lines, ends at the reach.
    Field field(cell, reach * reach);
    // The rows or columns that a point can affect, with the end excluded. A place 100 px in, with
    // a reach of 64 and a cell of 2, gives 18 to 84; a point far off the grid gives an empty span.
    const auto nodesAround = [&](double place, int count) {
        return std::pair(std::max(0, static_cast<int>((place - reach) / cell)),
                         std::min(count, static_cast<int>((place + reach) / cell) + 2));
    };
    for (const Points& line : lines) {
        // Only the points count, not the segments between them, so they must lie close together.
        for (const Point point : line) {
            const auto [firstRow, endRow] = nodesAround(point.y - kExtent.y, field.rows_);
            const auto [firstColumn, endColumn] = nodesAround(point.x - kExtent.x, field.columns_);
            for (int row = firstRow; row < endRow; ++row) {
                for (int column = firstColumn; column < endColumn; ++column) {
                    const Point apart = field.placeOf(column, row) - point;
                    float& squared = field.node(column, row);
                    squared = std::min(squared, static_cast<float>(apart.x * apart.x + apart.y * apart.y));
                }
            }
        }
    }
    for (float& value : field.values_) value = std::sqrt(value);
    return field;
}

Field Field::noise(double size, Random& random) {
    constexpr int kWaves = 5;
    std::array<std::pair<Point, double>, kWaves> waves;
    for (int index = 0; index < kWaves; ++index) {
        // Half a wave is the size divided by 0.6 to 1.5: for a size of 120, from 80 to 200 px.
        const double pitch = kPi / size * random.between(0.6, 1.5);
        const double heading = (index + random.unit()) * kPi / kWaves;
        waves[index] = {polar(pitch, heading), random.angle()};
    }
    return generate([&](Point place) {
        double sum = 0;
        for (const auto& [wave, phase] : waves) sum += std::sin(wave.x * place.x + wave.y * place.y + phase);
        return smoothStep(-3.5, 3.5, sum);
    });
}

double Field::at(Point place) const {
    // Stops short of the last node, as the next one is read too: of 131 columns, 129 is the last
    // to start from. Places off the grid take the value at its edge.
    const double across = std::clamp((place.x - kExtent.x) / cell_, 0.0, columns_ - 1.001);
    const double down = std::clamp((place.y - kExtent.y) / cell_, 0.0, rows_ - 1.001);
    const int column = static_cast<int>(across);
    const int row = static_cast<int>(down);
    const auto along = [&](int line) {
        return node(column, line) + (node(column + 1, line) - node(column, line)) * (across - column);
    };
    return along(row) + (along(row + 1) - along(row)) * (down - row);
}

// Marching squares. Going round a cell clockwise, the border runs from each side on which the
// region is left to the side on which it is next entered.
std::vector<Points> Field::outlines(double level, double leastArea) const {
    using Node = std::pair<int, int>;
    using Side = std::pair<Node, Node>;  // Its end inside the region, then its end outside.
    const auto height = [&](Node at) {
        const auto [column, row] = at;
        // The rim counts as outside, so every border closes within the grid, even that of a region
        // running off it.
        const bool onRim = column == 0 || row == 0 || column == columns_ - 1 || row == rows_ - 1;
        return onRim ? -1 : node(column, row) - level;
    };
    std::map<Side, Side> next;
    for (int row = 0; row + 1 < rows_; ++row) {
        for (int column = 0; column + 1 < columns_; ++column) {
            const Node corners[] = {
                {column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
            const auto isInside = [&](int corner) { return height(corners[corner % 4]) > 0; };
            for (int left = 0; left < 4; ++left) {
                if (!isInside(left) || isInside(left + 1)) continue;
                // Ends at the starting corner at the latest. If just two opposite corners are
                // inside, it stops at the other one at once, so the region stays joined across the
                // cell.
                int entered = left + 2;
                while (!isInside(entered)) ++entered;
                // The neighbouring cell is gone round the other way along the shared side, so the
                // side entered here is one that is left there. That makes it the key of the next
                // step.
                next[{corners[left], corners[(left + 1) % 4]}] = {corners[entered % 4],
                                                                  corners[(entered - 1) % 4]};
            }
        }
    }

    std::vector<Points> loops;
    while (!next.empty()) {
        Points loop;
        // Each step is taken out as it is followed, so the loop ends on coming back to its start,
        // whose key is gone.
        for (auto step = next.extract(next.begin()); step; step = next.extract(step.mapped())) {
            const auto [inside, outside] = step.key();
            // With a height of 3 inside and -1 outside, the border lies three quarters of the way
            // out. The divisor cannot be 0, as only heights above 0 are inside.
            loop.push_back(mix(placeOf(inside.first, inside.second), placeOf(outside.first, outside.second),
                               height(inside) / (height(inside) - height(outside))));
        }
        if (std::abs(areaWithin(loop)) >= leastArea) loops.push_back(smoothed(loop));
    }
    return loops;
}

Field Field::depthWithin(double level, double leastArea, double reach) const {
    const std::vector<Points> borders = outlines(level, leastArea);
    // This grid has the coarse cell, so the field itself must have it too for rows and columns to
    // match.
    Field depth = distanceTo(borders, reach);
    for (int row = 0; row < rows_; ++row) {
        const double y = placeOf(0, row).y;
        std::vector<double> crossings;
        for (const Points& border : borders) {
            Point from = border.back();
            for (const Point to : border) {
                // A point exactly on the row counts with those beneath it, so a border passing
                // through it crosses once, and a level segment never gets to the division.
                if ((from.y < y) != (to.y < y))
                    crossings.push_back(mix(from, to, (y - from.y) / (to.y - from.y)).x);
                from = to;
            }
        }
        for (int column = 0; column < columns_; ++column) {
            const auto isToTheLeft = [x = placeOf(column, row).x](double crossing) { return crossing < x; };
            // An even count is outside, and so is a hole. Without any borders every node becomes
            // minus the reach.
            if (std::ranges::count_if(crossings, isToTheLeft) % 2 == 0) depth.node(column, row) *= -1;
        }
    }
    return depth;
}

double areaWithin(const Points& outline) {
    double twice = 0;
    Point from = outline.back();
    for (const Point to : outline) {
        twice += from.x * to.y - to.x * from.y;
        from = to;
    }
    return twice / 2;
}

}  // namespace assets
