/*
 * Translates pictures, paints and paths into Cairo surfaces, patterns and current paths, with
 * owning pointers round whatever it creates. setPaint() and setPath() only prepare the context;
 * the caller then fills, strokes, clips or masks.
 */
#include "assets/kit/CairoBridge.h"

namespace assets::bridge {

Surface surfaceOf(const Picture& picture) {
    // Cairo reads and writes these very pixels, so the picture must outlive all use of the
    // surface, and its rows must follow each other without gaps.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.row(0)));
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width(),
                                                       picture.height(), picture.width() * 4));
}

Context contextOn(cairo_surface_t* surface) {
    // The context takes its own reference to the surface, so the caller may release its handle
    // first.
    Context context(cairo_create(surface));
    cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
    return context;
}

Pattern patternOf(const Paint& paint) {
    if (paint.kind == Paint::Kind::Flat) {
        // Needs at least one stop; any further ones are ignored.
        const Color color = paint.stops.front().color;
        return Pattern(cairo_pattern_create_rgba(color.red, color.green, color.blue, color.alpha));
    }
    const Point from = paint.from;
    const Point to = paint.to;
    Pattern pattern(paint.kind == Paint::Kind::Linear
                        ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                        : cairo_pattern_create_radial(from.x, from.y, 0, to.x, to.y, paint.radius));
    // Stops without a position are spread evenly by index: three land on 0, 0.5 and 1. The minimum
    // of 1 avoids dividing by zero for a single stop.
    const double last = std::max(1.0, static_cast<double>(paint.stops.size()) - 1);
    for (int index = 0; const auto& [position, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), position.value_or(index++ / last), color.red,
                                          color.green, color.blue, color.alpha);
    }
    return pattern;
}

void setPaint(cairo_t* context, const Paint& paint) {
    // The context keeps its own reference, so the temporary pattern may go at once.
    cairo_set_source(context, patternOf(paint).get());
}

void setPath(cairo_t* context, const Path& path) {
    cairo_new_path(context);
    for (const auto& [verb, points] : path.segments()) {
        const auto [first, second, end] = points;
        switch (verb) {
            case Path::Verb::Move: cairo_move_to(context, end.x, end.y); break;
            case Path::Verb::Line: cairo_line_to(context, end.x, end.y); break;
            case Path::Verb::Curve:
                cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
                break;
            case Path::Verb::Close: cairo_close_path(context); break;
        }
    }
}

}  // namespace assets::bridge
