// The common outlines, all winding clockwise, and operations on runs of points.
#pragma once

#include <functional>

#include "assets/kit/Path.h"

namespace assets {

Path circle(Point centre, double radius);
Path ellipse(Point centre, double radiusX, double radiusY, double angle = 0);
/// An open arc, for stroking.
Path arc(Point centre, double radius, double from, double to);
/// A piece of a ring; with an inner radius of 0, a slice of a pie.
Path band(Point centre, double inner, double outer, double from, double to);
Path rectangle(const Box& box);
Path roundedRect(const Box& box, double radius);
/// A box with fully round ends.
Path pill(const Box& box);

Path line(Point from, Point to);
Path polyline(const Points& points);
Path polygon(const Points& corners);
/// Each corner is rounded over `rounding` (up to 0.5) of its two sides.
Path roundedPolygon(const Points& corners, double rounding);
/// The same, with roundings that the corners take in turn.
Path roundedPolygon(const Points& corners, const std::vector<double>& roundings);
/// Tips and notches in turn about the origin, the first tip straight up.
Points starPoints(double radius, int tips = 5, double notchShare = 0.52);
Path star(Point centre, double radius, int tips = 5, double notchShare = 0.52, double rounding = 0.15);
Path heart(Point centre, double radius);

enum class Ends { Open, Closed };
/// A smooth curve through the points.
Path spline(const Points& through, Ends ends = Ends::Open);
/// A brush stroke along `spine`, whose width follows the share of the way along it.
Path taperedStroke(const Points& spine, const std::function<double(double share)>& width);

/// `count` points of a curve, for shares from 0 to 1 inclusive.
Points sample(int count, const std::function<Point(double share)>& curve);
/// Points along the same line, `spacing` apart.
Points resampled(const Points& points, double spacing);
/// The line moved to its left (outward, if it runs clockwise) by a function of the distance along it.
Points offset(const Points& points, const std::function<double(double along)>& distance);
Points offset(const Points& points, double distance);
/// The direction of the line at one of its points.
double headingAt(const Points& points, std::size_t index);

}  // namespace assets
