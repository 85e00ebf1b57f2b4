// The canvas's blurred drawing: a shape goes into an alpha mask, which is blurred and painted through.
#include "assets/kit/Blur.h"
#include "assets/kit/CairoBridge.h"
#include "assets/kit/Canvas.h"
#include "assets/kit/Shapes.h"

namespace assets {
namespace {

/// A wider blur is done on a coarser mask, where it looks the same and costs far less.
constexpr double kWidestSigma = 4;
// Past three sigmas a Gaussian has almost nothing left, so the mask need not reach further.
constexpr double kSigmasOfReach = 3;

enum class Side { Inside, Outside };

// What paintSoftly() blurs. `draw` runs on the mask's context under the canvas's transformation;
// for Side::Outside, what it draws is erased from a full mask. It may refer to the caller's shape,
// so a mask must not outlive that.
struct SoftMask {
    Path extent;        ///< Holds the shape.
    double margin = 0;  ///< How far the shape reaches beyond `extent`.
    std::function<void(cairo_t*)> draw;
    Side side = Side::Inside;
};

/// The part of the picture that the mask has to cover, in its pixels.
Box maskArea(cairo_t* context, const Path& extent, double shapeReach, double blurReach) {
    Point low;
    Point high;
    bridge::setPath(context, extent);
    cairo_save(context);
    // The path was laid down in canvas coordinates; without a transformation, its extents and
    // those of the clip come out in pixels.
    cairo_identity_matrix(context);
    cairo_path_extents(context, &low.x, &low.y, &high.x, &high.y);
    const Box shape(low.x, low.y, high.x - low.x, high.y - low.y);
    cairo_clip_extents(context, &low.x, &low.y, &high.x, &high.y);
    const Box visible(low.x, low.y, high.x - low.x, high.y - low.y);
    cairo_restore(context);
    // Restoring the state does not bring back or clear the path, so it is dropped here.
    cairo_new_path(context);
    // The blur's reach is added after the overlap, as shape just outside the clip still bleeds
    // into view: a shape from 0 to 1000, seen from 200 to 300 with a reach of 14, needs 186 to
    // 314.
    return shape.grown(shapeReach).overlap(visible).grown(blurReach);
}

void paintSoftly(cairo_t* context, const SoftMask& mask, const Paint& paint, const Softness& softness) {
    cairo_matrix_t toPixels;
    cairo_get_matrix(context, &toPixels);
    // The longer of the two transformed axes, so uneven stretching takes the larger scale.
    const double zoom = std::max(std::hypot(toPixels.xx, toPixels.yx), std::hypot(toPixels.xy, toPixels.yy));
    const double sigma = softness.blur * zoom;
    const Point shift = softness.offset * zoom;
    // A sigma of 10 pixels gives 2, so the mask has half the resolution and is blurred by 5. Below
    // 8 it stays at full resolution.
    const double coarseness = std::max(1.0, std::floor(sigma / kWidestSigma));
    const Box area = maskArea(context, mask.extent, mask.margin * zoom + shift.length(),
                              sigma * kSigmasOfReach + 2 * coarseness);
    if (area.empty()) return;

    // A whole pixel corner keeps the mask in step with the picture's pixels. The 2 added to each
    // size makes up for this shift and for the fractions cut off.
    const Point corner(std::floor(area.x), std::floor(area.y));
    const int width = static_cast<int>(area.width / coarseness) + 2;
    const int height = static_cast<int>(area.height / coarseness) + 2;
    const bridge::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    const bridge::Context maskContext = bridge::contextOn(surface.get());
    if (mask.side == Side::Outside) {
        cairo_paint(maskContext.get());
        cairo_set_operator(maskContext.get(), CAIRO_OPERATOR_DEST_OUT);
    }
    // Points pass through these in reverse: first to pixels, then by shift and corner, then to the
    // coarse grid. Pixel (130, 60) with corner (100, 40), no shift and coarseness 2 lands on (15,
    // 10).
    cairo_scale(maskContext.get(), 1 / coarseness, 1 / coarseness);
    cairo_translate(maskContext.get(), shift.x - corner.x, shift.y - corner.y);
    cairo_transform(maskContext.get(), &toPixels);
    mask.draw(maskContext.get());

    // Cairo must finish its drawing before the bytes are changed directly, and be told afterwards
    // that they were.
    cairo_surface_flush(surface.get());
    blur({cairo_image_surface_get_data(surface.get()), width, height, 1,
          cairo_image_surface_get_stride(surface.get())},
         sigma / coarseness);
    cairo_surface_mark_dirty(surface.get());

    cairo_save(context);
    // Set before the transformation is cleared, because Cairo fixes a pattern to the coordinates
    // in force at that moment; gradients thus stay with the shape.
    bridge::setPaint(context, paint);
    cairo_identity_matrix(context);
    cairo_translate(context, corner.x, corner.y);
    cairo_scale(context, coarseness, coarseness);
    cairo_mask_surface(context, surface.get(), 0, 0);
    cairo_restore(context);
}

SoftMask filledMask(const Path& shape, double spread, Side side) {
    const auto draw = [&shape, spread](cairo_t* context) {
        bridge::setPath(context, shape);
        cairo_fill_preserve(context);
        // Half of the line falls outside the shape, so twice the spread grows it by the spread: 3
        // needs a line of 6.
        cairo_set_line_width(context, 2 * spread);
        if (spread > 0) cairo_stroke(context);
    };
    return {shape, spread, draw, side};
}

}  // namespace

void Canvas::softFill(const Path& shape, const Paint& paint, const Softness& softness) {
    paintSoftly(cairo_, filledMask(shape, softness.spread, Side::Inside), paint, softness);
}

void Canvas::softStroke(const Path& path, const Paint& paint, double width, const Softness& softness) {
    const double fullWidth = width + 2 * softness.spread;
    const auto draw = [&](cairo_t* context) {
        bridge::setPath(context, path);
        cairo_set_line_width(context, fullWidth);
        cairo_stroke(context);
    };
    // Half the line reaches beyond the path: width 4 with spread 3 gives a full width of 10 and a
    // margin of 5.
    paintSoftly(cairo_, {path, fullWidth / 2, draw}, paint, softness);
}

void Canvas::innerShadow(const Path& shape, const Paint& paint, const Softness& softness) {
    // The mask covers all but the shifted shape, so this clip leaves only the blurred edge that
    // falls inside.
    const auto clipped = clip(shape);
    paintSoftly(cairo_, filledMask(shape, softness.spread, Side::Outside), paint, softness);
}

Canvas::Scope Canvas::shadowed(Color color, const Softness& softness) {
    cairo_push_group(cairo_);
    return Scope([=, this] {
        const bridge::Pattern drawn(cairo_pop_group(cairo_));
        const auto draw = [&](cairo_t* context) {
            constexpr int kSpreadCopies = 16;
            // A group has no outline to widen, so its spread comes from 16 copies set round a
            // circle. Each shift is undone before the next, so they do not add up.
            for (int copy = 0; copy < (softness.spread > 0 ? kSpreadCopies : 1); ++copy) {
                const Point shift = polar(softness.spread, copy * kTurn / kSpreadCopies);
                cairo_translate(context, shift.x, shift.y);
                cairo_set_source(context, drawn.get());
                cairo_paint(context);
                cairo_translate(context, -shift.x, -shift.y);
            }
        };
        // The mask keeps only the group's alpha, so the shadow has one colour whatever was drawn.
        // It goes down first, and the drawing on top of it.
        paintSoftly(cairo_, {rectangle(visibleBox()), 0, draw}, color, softness);
        cairo_set_source(cairo_, drawn.get());
        cairo_paint(cairo_);
    });
}

}  // namespace assets
