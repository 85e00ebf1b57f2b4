// The surface that everything is drawn on. Pictures are made with render() or renderCentered(), which
// draw at a multiple of the size and scale down.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "assets/kit/Paint.h"
#include "assets/kit/Path.h"
#include "assets/kit/Picture.h"

struct _cairo;

namespace assets {

enum class Blend {
    Normal,
    Add,
    Multiply,
    Screen,
    Overlay,
    Atop,    ///< Only over what is already there.
    Behind,  ///< Under what is already there.
    Erase,
};

/// How a soft copy of a shape is blurred and moved. The offset does not turn or flip with the drawing,
/// so the light always comes from the upper left.
struct Softness {
    double blur = 0;  ///< The Gaussian's sigma.
    Point offset;
    double spread = 0;  ///< How far the shape is grown first.
};

class Canvas {
public:
    /// Undoes a change to the canvas when it goes out of scope: `const auto placed = canvas.at(...)`.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(std::function<void()> undo) : undo_(std::move(undo)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { undo_(); }

    private:
        std::function<void()> undo_;
    };

    /// Draws into `target`, which outlives the canvas, at `scale` pixels to the unit.
    explicit Canvas(Picture& target, double scale = 1);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// Moves the origin, then turns and scales about it.
    Scope at(Point position, double angle = 0, double scale = 1);
    /// A factor of -1 mirrors.
    Scope stretch(double across, double down);
    Scope clip(const Path& shape);
    Scope clipOutside(const Path& shape);
    Scope blend(Blend mode);
    /// Gathers what is drawn, and lays it down as one.
    Scope layer(double opacity = 1, Blend mode = Blend::Normal);
    /// A layer that shows as far as `mask` is opaque.
    Scope masked(const Paint& mask);
    /// A layer that casts one shadow (or glow). It blurs the whole clipped area, so clip a large canvas
    /// first.
    Scope shadowed(Color color, const Softness& softness);

    /// Covers everything within the clip.
    void paint(const Paint& paint);
    void fill(const Path& shape, const Paint& paint);
    /// Joins and ends are round. `dashes` are the lengths of dashes and gaps in turn.
    void stroke(const Path& path, const Paint& paint, double width, const std::vector<double>& dashes = {});
    /// A blurred copy of the shape: a drop shadow, a glow or a patch of light.
    void softFill(const Path& shape, const Paint& paint, const Softness& softness);
    void softStroke(const Path& path, const Paint& paint, double width, const Softness& softness);
    /// Shades the inside of the edge that the offset points away from: (0, 3) lines the top.
    void innerShadow(const Path& shape, const Paint& paint, const Softness& softness);

    /// One pixel to the unit, centred.
    void draw(const Picture& picture, Point centre, double opacity = 1);
    /// Stretched over the box.
    void draw(const Picture& picture, const Box& box, double opacity = 1);

    /// The area that drawing can still reach, in the present coordinates.
    Box visibleBox() const;
    /// The picture's "down" as a unit vector in the present coordinates.
    Point down() const;
    _cairo* context() { return cairo_; }

private:
    Scope restoring();

    _cairo* cairo_;
};

using Drawing = std::function<void(Canvas&)>;

/// The origin is the top left corner. Large, soft pictures are four times quicker with a `supersample` of 1.
Picture render(int width, int height, const Drawing& drawing, int supersample = 2);
/// The origin is the centre.
Picture renderCentered(int width, int height, const Drawing& drawing, int supersample = 2);
/// What `area` holds of the drawing, with `density` pixels to the unit.
Picture renderDense(const Box& area, int density, const Drawing& drawing, int supersample = 2);

}  // namespace assets
