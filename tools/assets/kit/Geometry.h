// Points, boxes and placements of a drawing: pixels, y down, angles in radians clockwise from +x.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assets {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTurn = 2 * kPi;

// Serves as a position, an offset or a size, so the operators work on both coordinates alike.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double across, double down) : x(across), y(down) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }

    double length() const { return std::hypot(x, y); }
    double angle() const { return std::atan2(y, x); }
    // Since y points down, a positive angle turns clockwise on screen: a quarter turn takes (1, 0)
    // to (0, 1), from right to down.
    Point turned(double by) const {
        return {x * std::cos(by) - y * std::sin(by), x * std::sin(by) + y * std::cos(by)};
    }
};

using Points = std::vector<Point>;

// Angle 0 points right and -kPi / 2 straight up, so polar(10, -kPi / 2) is about (0, -10).
inline Point polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// The share is not clamped: 0 gives `from`, 1 gives `to`, and values outside that range run on
// past the ends.
constexpr Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

/// 0 up to `from`, 1 beyond `to`, and an S-curve between.
constexpr double smoothStep(double from, double to, double value) {
    // The limits must differ, as their distance is the divisor. From 10 to 20, a value of 12.5 has
    // share 0.25 and gives 0.0625 * 2.5 = 0.156.
    const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// Held as its top left corner and its size. Negative sizes are not corrected; they count as empty.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Box() = default;
    constexpr Box(double left, double top, double across, double down)
        : x(left), y(top), width(across), height(down) {}
    static constexpr Box around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// A negative margin shrinks.
    constexpr Box grown(double margin) const {
        // A box 10 wide with margin -6 ends up -2 wide, which empty() reports.
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    constexpr Box moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    // Boxes that do not meet give a negative size, so test the result with empty(). Spans 0 to 10
    // and 15 to 25 give left 15 and width -5.
    constexpr Box overlap(const Box& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }
};

/// A box around the origin.
constexpr Box centred(double width, double height) {
    return Box::around({}, width, height);
}

}  // namespace assets
