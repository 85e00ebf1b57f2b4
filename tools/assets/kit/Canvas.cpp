/*
 * Wraps a Cairo context that draws into a picture, and ties changes of its state to scopes that
 * undo them. at(), stretch(), the clips and blend() save the state and restore it at the scope's
 * end; layer() and masked() gather drawing in a group that is laid down at that point. Scopes must
 * end in the reverse order of their making, as local variables do. The render functions run a
 * drawing on an enlarged picture, check Cairo's status and shrink the result.
 */
#include "assets/kit/Canvas.h"

#include <stdexcept>
#include <string>

#include "assets/kit/CairoBridge.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

cairo_operator_t operatorOf(Blend mode) {
    // Indexed by the enum's value, so the order must match that of Blend.
    constexpr cairo_operator_t kOperators[] = {
        CAIRO_OPERATOR_OVER,    CAIRO_OPERATOR_ADD,  CAIRO_OPERATOR_MULTIPLY,  CAIRO_OPERATOR_SCREEN,
        CAIRO_OPERATOR_OVERLAY, CAIRO_OPERATOR_ATOP, CAIRO_OPERATOR_DEST_OVER, CAIRO_OPERATOR_DEST_OUT};
    return kOperators[static_cast<int>(mode)];
}

/// A scale of zero would put the context into an error state for good.
double invertible(double scale) {
    constexpr double kLeast = 1e-3;
    // The size is compared without its sign, so that a mirroring -1 passes through.
    return std::abs(scale) < kLeast ? kLeast : scale;
}

}  // namespace

// The surface handle goes at once, as the context holds its own reference. release() passes the
// context to this object, whose destructor frees it.
Canvas::Canvas(Picture& target, double scale)
    : cairo_(bridge::contextOn(bridge::surfaceOf(target).get()).release()) {
    cairo_scale(cairo_, scale, scale);
}

Canvas::~Canvas() {
    cairo_destroy(cairo_);
}

Canvas::Scope Canvas::restoring() {
    return Scope([this] { cairo_restore(cairo_); });
}

Canvas::Scope Canvas::at(Point position, double angle, double scale) {
    cairo_save(cairo_);
    // Moving comes first, so the position is in the old coordinates: at({10, 0}, 0, 2) shifts by
    // 10 old units, not 20.
    cairo_translate(cairo_, position.x, position.y);
    cairo_rotate(cairo_, angle);
    cairo_scale(cairo_, invertible(scale), invertible(scale));
    return restoring();
}

Canvas::Scope Canvas::stretch(double across, double down) {
    cairo_save(cairo_);
    cairo_scale(cairo_, invertible(across), invertible(down));
    return restoring();
}

Canvas::Scope Canvas::clip(const Path& shape) {
    cairo_save(cairo_);
    bridge::setPath(cairo_, shape);
    cairo_clip(cairo_);
    return restoring();
}

Canvas::Scope Canvas::clipOutside(const Path& shape) {
    cairo_save(cairo_);
    // Under the even-odd rule, the shape inside the larger rectangle counts as a hole. Growing by
    // 1 keeps the rectangle's own edge out of sight.
    bridge::setPath(cairo_, rectangle(visibleBox().grown(1)) + shape);
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cairo_);
    // Set back at once, because fills within the scope need the winding rule.
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
    return restoring();
}

Canvas::Scope Canvas::blend(Blend mode) {
    cairo_save(cairo_);
    cairo_set_operator(cairo_, operatorOf(mode));
    return restoring();
}

Canvas::Scope Canvas::layer(double opacity, Blend mode) {
    cairo_push_group(cairo_);
    // The group inherits the operator in force outside. Drawing inside it must start from the
    // normal one; the outer mode applies only when the group is laid down.
    cairo_set_operator(cairo_, CAIRO_OPERATOR_OVER);
    return Scope([=, this] {
        cairo_pop_group_to_source(cairo_);
        // Popping has brought the outer state back, so the mode and opacity act on the group as a
        // whole.
        const auto blended = blend(mode);
        cairo_paint_with_alpha(cairo_, opacity);
    });
}

Canvas::Scope Canvas::masked(const Paint& mask) {
    cairo_push_group(cairo_);
    cairo_set_operator(cairo_, CAIRO_OPERATOR_OVER);
    // The mask is copied, since the argument may be a temporary that is gone when the scope ends.
    return Scope([this, mask] {
        cairo_pop_group_to_source(cairo_);
        cairo_mask(cairo_, bridge::patternOf(mask).get());
    });
}

void Canvas::paint(const Paint& paint) {
    bridge::setPaint(cairo_, paint);
    cairo_paint(cairo_);
}

void Canvas::fill(const Path& shape, const Paint& paint) {
    bridge::setPath(cairo_, shape);
    bridge::setPaint(cairo_, paint);
    cairo_fill(cairo_);
}

void Canvas::stroke(const Path& path, const Paint& paint, double width, const std::vector<double>& dashes) {
    bridge::setPath(cairo_, path);
    bridge::setPaint(cairo_, paint);
    cairo_set_line_width(cairo_, width);
    // Set on every stroke: an empty list turns dashing off, so that the last stroke's dashes do
    // not carry over.
    cairo_set_dash(cairo_, dashes.data(), static_cast<int>(dashes.size()), 0);
    cairo_stroke(cairo_);
}

void Canvas::draw(const Picture& picture, Point centre, double opacity) {
    draw(picture, Box::around(centre, picture.width(), picture.height()), opacity);
}

void Canvas::draw(const Picture& picture, const Box& box, double opacity) {
    // The padding below goes on without end, so this clip is what confines the picture to the box.
    // It precedes the move because the box is in the outer coordinates.
    const auto clipped = clip(rectangle(box));
    const auto placed = at({box.x, box.y});
    const auto stretched = stretch(box.width / picture.width(), box.height / picture.height());
    cairo_set_source_surface(cairo_, bridge::surfaceOf(picture).get(), 0, 0);
    // Repeats the edge pixels, so that a stretched picture does not fade into transparency at its
    // border.
    cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cairo_, opacity);
}

Box Canvas::visibleBox() const {
    Point low;
    Point high;
    cairo_clip_extents(cairo_, &low.x, &low.y, &high.x, &high.y);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Point Canvas::down() const {
    Point direction(0, 1);
    // Turns the picture's direction into present coordinates; dividing by the length then removes
    // the scale. At scale 2, (0, 0.5) becomes (0, 1).
    cairo_device_to_user_distance(cairo_, &direction.x, &direction.y);
    return direction / direction.length();
}

Picture render(int width, int height, const Drawing& drawing, int supersample) {
    Picture picture(width * supersample, height * supersample);
    {
        Canvas canvas(picture, supersample);
        drawing(canvas);
        // A Cairo error sticks to its context, so one check after the drawing catches a failure in
        // any earlier call.
        if (const cairo_status_t status = cairo_status(canvas.context()); status != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
        }
    }
    // The canvas is gone by now, so Cairo has finished with the pixels before they are read.
    return picture.shrunk(supersample);
}

Picture renderDense(const Box& area, int density, const Drawing& drawing, int supersample) {
    const auto placed = [&](Canvas& canvas) {
        // Enlarging precedes the move, so the shift is in the drawing's units: the area's corner
        // lands on the picture's corner at any density.
        const auto enlarged = canvas.at({}, 0, density);
        const auto moved = canvas.at({-area.x, -area.y});
        drawing(canvas);
    };
    return render(static_cast<int>(area.width) * density, static_cast<int>(area.height) * density, placed,
                  supersample);
}

Picture renderCentered(int width, int height, const Drawing& drawing, int supersample) {
    const auto centered = [&](Canvas& canvas) {
        const auto placed = canvas.at({width / 2.0, height / 2.0});
        drawing(canvas);
    };
    return render(width, height, centered, supersample);
}

}  // namespace assets
