// An outline as a plain value, made of lines and cubic curves. Shapes.h makes the common ones.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "assets/kit/Geometry.h"

namespace assets {

class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Segment {
        Verb verb;
        std::array<Point, 3>
            points;  ///< Two controls and the end; a move or a line has its end in all three.
    };

    Path() = default;
    /// From SVG path data: M L H V C S Q Z, absolute or relative. Throws on anything else.
    explicit Path(std::string_view data);

    Path& moveTo(Point point);
    /// Starts the outline if it is empty.
    Path& lineTo(Point point);
    Path& curveTo(Point firstControl, Point secondControl, Point end);
    Path& quadTo(Point control, Point end);
    /// Joins the arc to the outline with a line; it runs backward when `to` is below `from`.
    Path& arcTo(Point centre, double radius, double from, double to);
    Path& close();

    /// Both outlines as one. Overlaps are filled, unless they wind in opposite directions.
    Path& operator+=(const Path& other);
    friend Path operator+(Path first, const Path& second) { return first += second; }

    Path moved(Point by) const;
    Path turned(double angle) const;
    Path scaled(double factor) const { return scaled(factor, factor); }
    Path scaled(double across, double down) const;
    /// Scaled, turned, then moved: what drawing it under Canvas::at() would show.
    Path placed(Point position, double angle = 0, double scale = 1) const;
    /// Flipped left to right, still winding the same way, so that `half + half.mirrored()` fills whole.
    Path mirrored() const { return scaled(-1, 1).reversed(); }
    /// Winding the other way: `outer + inner.reversed()` has a hole.
    Path reversed() const;
    /// Every point, controls included, sent through `map`.
    Path warped(const std::function<Point(Point)>& map) const;

    /// Points along the outline, curves cut into short lines.
    Points flattened() const;
    Box bounds() const;
    bool empty() const { return segments_.empty(); }
    const std::vector<Segment>& segments() const { return segments_; }

private:
    Point end() const { return empty() ? Point() : segments_.back().points[2]; }

    std::vector<Segment> segments_;
    Point start_;
};

}  // namespace assets
