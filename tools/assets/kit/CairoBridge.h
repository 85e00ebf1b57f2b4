// The kit's values in Cairo's terms. Only the kit's own sources include this.
#pragma once

#include <memory>

#include <cairo.h>

#include "assets/kit/Paint.h"
#include "assets/kit/Path.h"
#include "assets/kit/Picture.h"

namespace assets::bridge {

struct Release {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

using Context = std::unique_ptr<cairo_t, Release>;
using Surface = std::unique_ptr<cairo_surface_t, Release>;
using Pattern = std::unique_ptr<cairo_pattern_t, Release>;

/// Shares the picture's pixels.
Surface surfaceOf(const Picture& picture);
/// With round joins and ends.
Context contextOn(cairo_surface_t* surface);
Pattern patternOf(const Paint& paint);
void setPaint(cairo_t* context, const Paint& paint);
void setPath(cairo_t* context, const Path& path);

}  // namespace assets::bridge
