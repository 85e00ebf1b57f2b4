// What a shape is filled or stroked with: a colour or a gradient.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "assets/kit/Color.h"
#include "assets/kit/Geometry.h"

namespace assets {

/// A colour of a gradient. Write `{0.4, color}` to place it; a bare colour is spaced evenly.
struct Stop {
    std::optional<double> position;
    Color color;

    Stop(int hex) : color(hex) {}
    Stop(Color value) : color(value) {}
    Stop(Color value, double opacity) : color(value, opacity) {}
    Stop(double at, Color value) : position(at), color(value) {}
    Stop(int hex, double opacity) : color(hex, opacity) {}
    Stop(double at, int hex) : position(at), color(hex) {}
};

struct Paint {
    enum class Kind { Flat, Linear, Radial };

    Kind kind = Kind::Flat;
    std::vector<Stop> stops;
    Point from;
    Point to;
    double radius = 0;

    Paint(Color color) : stops{Stop(color)} {}
    Paint(int hex, double opacity = 1) : Paint(Color(hex, opacity)) {}
    Paint(Color color, double opacity) : Paint(Color(color, opacity)) {}
    Paint(Kind gradient, std::vector<Stop> colors, Point start, Point end, double reach)
        : kind(gradient), stops(std::move(colors)), from(start), to(end), radius(reach) {}
};

inline Paint linear(Point from, Point to, std::vector<Stop> stops) {
    return {Paint::Kind::Linear, std::move(stops), from, to, 0};
}

inline Paint vertical(double top, double bottom, std::vector<Stop> stops) {
    return linear({0, top}, {0, bottom}, std::move(stops));
}

inline Paint radial(Point centre, double radius, std::vector<Stop> stops) {
    return {Paint::Kind::Radial, std::move(stops), centre, centre, radius};
}

}  // namespace assets
