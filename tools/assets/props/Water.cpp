#include "assets/props/Water.h"

#include "assets/kit/Finish.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

/// The part of a convex cell that is nearer to `site` than to `rival`, less half the gap between cells.
Points nearerTo(const Points& cell, Point site, Point rival, double gap) {
    const Point toward = (rival - site) / (rival - site).length();
    const Point border = mix(site, rival, 0.5) - toward * (gap / 2);
    const auto beyond = [&](Point point) {
        return (point.x - border.x) * toward.x + (point.y - border.y) * toward.y;
    };
    Points kept;
    for (std::size_t index = 0; index < cell.size(); ++index) {
        const Point from = cell[index];
        const Point to = cell[(index + 1) % cell.size()];
        if (beyond(from) <= 0) kept.push_back(from);
        if (beyond(from) * beyond(to) < 0)
            kept.push_back(mix(from, to, beyond(from) / (beyond(from) - beyond(to))));
    }
    return kept;
}

Points scatteredSites(const Box& box, double spacing, Random& random) {
    Points sites;
    int row = 0;
    for (double y = box.y; y < box.bottom(); y += spacing * 0.76, ++row) {
        for (double x = box.x + row % 2 * spacing / 2; x < box.right(); x += spacing) {
            sites.push_back({x + random.spread(spacing * 0.38), y + random.spread(spacing * 0.28)});
        }
    }
    return sites;
}

Path cellOf(Point site, const Points& sites, double spacing) {
    Points cell = starPoints(spacing * 1.3, 2, 1);
    for (Point& corner : cell) corner = corner + site;
    for (const Point rival : sites) {
        const double apart = std::max(std::abs(rival.x - site.x), std::abs(rival.y - site.y));
        if (apart > 0 && apart < spacing * 2) cell = nearerTo(cell, site, rival, 1.4);
    }
    return roundedPolygon(cell, 0.42).warped([](Point point) {
        return point + Point(5 * std::sin(point.y / 19), 5 * std::sin(point.x / 23));
    });
}

}  // namespace

void drawCaustics(Canvas& canvas, const Box& box, const Paint& light, Random& random, double cellSize) {
    const Points sites = scatteredSites(box.grown(cellSize), cellSize, random);
    const auto clipped = canvas.clip(rectangle(box));
    const auto net = canvas.layer();
    canvas.paint(light);
    const auto erasing = canvas.blend(Blend::Erase);
    for (const Point site : sites) canvas.fill(cellOf(site, sites, cellSize), kWhite);
}

void drawSea(Canvas& canvas, const Box& box, const std::vector<Points>& coasts, const Theme& theme,
             Random& random) {
    const auto clipped = canvas.clip(rectangle(box));
    canvas.paint(vertical(box.y, box.y + box.height * 0.8, {theme.deep, theme.sea}));
    Path shores;
    for (const Points& coast : coasts) shores += polygon(resampled(coast, 12));
    if (!shores.empty()) {
        canvas.softFill(shores, theme.sea, {.blur = 30, .spread = 130});
        canvas.softFill(shores, theme.shallows, {.blur = 16, .spread = 62});
        canvas.softFill(shores, theme.lagoon, {.blur = 8, .spread = 22});
    }
    const Paint light = linear({box.x, box.y}, {box.centre().x, box.y + box.height * 0.7},
                               {{kWhite, 0.12}, {kWhite, 0.2}, {kWhite, 0.1}, {kWhite, 0.26}});
    drawCaustics(canvas, box, light, random);
    for (int index = 0; index < box.width * box.height / 16000; ++index) {
        const Point place = random.inside(box);
        sparkle(canvas, place, random.between(2, 6), theme.foam);
    }
}

}  // namespace assets
