/*
 * Makes outlines by chaining Path calls, the richer shapes out of the simpler ones, and works on
 * runs of points that such outlines can follow. Each function returns a new value and keeps no
 * state. Angles are in radians with y growing downward, so a growing angle turns clockwise and
 * -kPi / 2 points straight up.
 */
#include "assets/kit/Shapes.h"

namespace assets {

Path circle(Point centre, double radius) {
    return arc(centre, radius, 0, kTurn).close();
}

Path ellipse(Point centre, double radiusX, double radiusY, double angle) {
    return circle({}, 1).scaled(radiusX, radiusY).placed(centre, angle);
}

Path arc(Point centre, double radius, double from, double to) {
    return Path().arcTo(centre, radius, from, to);
}

// The inner arc runs back from `to` to `from`, so the outline goes round the piece once and does
// not cross itself.
Path band(Point centre, double inner, double outer, double from, double to) {
    return arc(centre, outer, from, to).arcTo(centre, inner, to, from).close();
}

Path rectangle(const Box& box) {
    return polygon(
        {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}});
}

Path roundedRect(const Box& box, double radius) {
    // The radius stops at half the shorter side, or the corner centres would pass each other.
    // pill() counts on this: a box of 100 by 20 asks for 20 and gets 10.
    radius = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    const Box inner = box.grown(-radius);
    // The arcs follow one another clockwise from the top right corner, and the joins between them
    // are the straight sides.
    return arc({inner.right(), inner.y}, radius, -kPi / 2, 0)
        .arcTo({inner.right(), inner.bottom()}, radius, 0, kPi / 2)
        .arcTo({inner.x, inner.bottom()}, radius, kPi / 2, kPi)
        .arcTo({inner.x, inner.y}, radius, kPi, kPi * 3 / 2)
        .close();
}

Path pill(const Box& box) {
    return roundedRect(box, box.height);
}

Path line(Point from, Point to) {
    return Path().moveTo(from).lineTo(to);
}

Path polyline(const Points& points) {
    Path path;
    for (const Point point : points) path.lineTo(point);
    return path;
}

Path polygon(const Points& corners) {
    return polyline(corners).close();
}

Path roundedPolygon(const Points& corners, double rounding) {
    return roundedPolygon(corners, std::vector<double>{rounding});
}

Path roundedPolygon(const Points& corners, const std::vector<double>& roundings) {
    constexpr double kHandle = 0.7;
    const std::size_t count = corners.size();
    Path path;
    for (std::size_t index = 0; index < count; ++index) {
        const Point corner = corners[index];
        // The list must not be empty. star() passes two values, so its tips take the full rounding
        // and its notches half of it.
        const double rounding = roundings[index % roundings.size()];
        // The curve starts and ends part of the way along the two sides: with a rounding of 0.15,
        // a side of 10 is left 1.5 before the corner. Above 0.5 the curves of neighbouring corners
        // would overlap.
        const Point before = mix(corner, corners[(index + count - 1) % count], rounding);
        const Point after = mix(corner, corners[(index + 1) % count], rounding);
        path.lineTo(before).curveTo(mix(before, corner, kHandle), mix(after, corner, kHandle), after);
    }
    return path.close();
}

Points starPoints(double radius, int tips, double notchShare) {
    Points points;
    for (int index = 0; index < 2 * tips; ++index) {
        // Even indices are tips and odd ones notches. Five tips make ten points, 36 degrees apart.
        points.push_back(polar(index % 2 == 0 ? radius : radius * notchShare, index * kPi / tips - kPi / 2));
    }
    return points;
}

Path star(Point centre, double radius, int tips, double notchShare, double rounding) {
    return roundedPolygon(starPoints(radius, tips, notchShare), {rounding, rounding / 2}).moved(centre);
}

Path heart(Point centre, double radius) {
    // The drawing reaches from -12 to 12 across, so the scale of radius / 12 makes the heart twice
    // `radius` wide.
    return Path(
               "M0 11 C-5 7.5 -12 2.5 -12 -4 C-12 -11.5 -3 -13 0 -6 C3 -13 12 -11.5 12 -4 C12 2.5 5 7.5 0 11 "
               "Z")
        .placed(centre, 0, radius / 12);
}

Path spline(const Points& through, Ends ends) {
    const int count = static_cast<int>(through.size());
    if (count < 2) return polyline(through);
    const bool closed = ends == Ends::Closed;
    const auto at = [&](int index) {
        // The curve asks for neighbours beyond both ends. A closed one wraps round, hence the
        // added count for index -1; an open one repeats its end point.
        return through[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    Path path;
    path.moveTo(at(0));
    for (int index = 0; index < (closed ? count : count - 1); ++index) {
        // Each handle is a sixth of the step between the point's two neighbours, which makes the
        // direction continuous through every point. For points at 0, 6 and 12, the handles of the
        // middle one lie at 4 and 8.
        path.curveTo(at(index) + (at(index + 1) - at(index - 1)) / 6,
                     at(index + 1) - (at(index + 2) - at(index)) / 6, at(index + 1));
    }
    return closed ? path.close() : path;
}

Path taperedStroke(const Points& spine, const std::function<double(double)>& width) {
    Points outline(2 * spine.size());
    for (std::size_t index = 0; index < spine.size(); ++index) {
        // The spine needs at least two points, as a single one would make this 0 / 0.
        const double share = static_cast<double>(index) / static_cast<double>(spine.size() - 1);
        const Point side = polar(width(share) / 2, headingAt(spine, index) - kPi / 2);
        outline[index] = spine[index] + side;
        // The second side is filled in from the back, so the polygon runs out along one side and
        // home along the other.
        outline[outline.size() - 1 - index] = spine[index] - side;
    }
    return polygon(outline);
}

Points sample(int count, const std::function<Point(double)>& curve) {
    Points points;
    // The lower limit of 1 gives a single point the share 0 instead of 0 / 0. Five points get 0,
    // 0.25, 0.5, 0.75 and 1.
    for (int index = 0; index < count; ++index) points.push_back(curve(index / std::max(1.0, count - 1.0)));
    return points;
}

Points resampled(const Points& points, double spacing) {
    Points result;
    // Distance from the start of the current segment to the next point, carried over corners. Two
    // segments of 10 with a spacing of 4 give 0, 4 and 8 on the first, then 2 and 6 on the second.
    // The spacing must be positive, or the inner loop would not end.
    double ahead = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const double length = (points[index] - points[index - 1]).length();
        for (; ahead < length; ahead += spacing) {
            result.push_back(mix(points[index - 1], points[index], ahead / length));
        }
        ahead -= length;
    }
    return result;
}

Points offset(const Points& points, const std::function<double(double)>& distance) {
    Points result;
    double along = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (index > 0) along += (points[index] - points[index - 1]).length();
        // A quarter turn back from the heading is the left side: for a line running right, that is
        // up.
        result.push_back(points[index] + polar(distance(along), headingAt(points, index) - kPi / 2));
    }
    return result;
}

Points offset(const Points& points, double distance) {
    return offset(points, [distance](double) { return distance; });
}

double headingAt(const Points& points, std::size_t index) {
    // Takes the direction from the point before to the point after, and at either end that of the
    // single segment there.
    return (points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0]).angle();
}

}  // namespace assets
