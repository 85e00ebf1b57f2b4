/*
 * Parses, builds, transforms and flattens outlines. The builders append segments that store their
 * end in the last of three points, and end() reads it from there as the start of the next segment.
 * The constructor drives the same builders from path data through a small reader. Most transforms
 * go through warped(), which maps the points and leaves the verbs alone; flattened() turns the
 * result into points, from which bounds() is measured.
 */
#include "assets/kit/Path.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace assets {
namespace {

class PathData {
public:
    explicit PathData(std::string_view text) : rest_(text) {}

    // Skips separators first, so command() may rely on a character being there once this has
    // returned false.
    bool done() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n\t"), rest_.size()));
        return rest_.empty();
    }

    /// The next command; numbers without one repeat the previous.
    char command(char previous) {
        const char letter = rest_.front();
        if (!std::isalpha(static_cast<unsigned char>(letter))) {
            // Nothing can repeat a close. The constructor starts with 'Z', so data that opens with
            // a number fails here too.
            if (previous == 'Z' || previous == 'z') fail();
            // Further points after a move are lines: "M0 0 5 5" draws one to (5, 5).
            return previous == 'M' ? 'L' : previous == 'm' ? 'l' : previous;
        }
        rest_.remove_prefix(1);
        return letter;
    }

    double number() {
        if (done()) fail();
        double value = 0;
        // Reading stops at the first character that cannot belong to the number, so "10-5" yields
        // 10 and then -5.
        const auto [next, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail();
        rest_.remove_prefix(next - rest_.data());
        return value;
    }

    // Braces evaluate from left to right, so x is read before y; call arguments would not
    // guarantee that.
    Point point() { return {number(), number()}; }

    [[noreturn]] void fail() const {
        throw std::runtime_error("bad path data at \"" + std::string(rest_) + '"');
    }

private:
    std::string_view rest_;
};

}  // namespace

Path::Path(std::string_view data) {
    PathData reader(data);
    for (char command = 'Z'; !reader.done();) {
        command = reader.command(command);
        // Taken once per command, so all the points of a relative curve count from where the curve
        // starts.
        const Point origin = std::islower(command) ? end() : Point();
        const auto next = [&] { return origin + reader.point(); };
        switch (std::toupper(command)) {
            case 'M': moveTo(next()); break;
            case 'L': lineTo(next()); break;
            case 'H': lineTo({origin.x + reader.number(), end().y}); break;
            case 'V': lineTo({end().x, origin.y + reader.number()}); break;
            case 'Z': close(); break;
            case 'C': segments_.push_back({Verb::Curve, {next(), next(), next()}}); break;
            case 'S': {
                // Mirrors the last control in the current point: an end of (10, 0) and a control
                // of (8, 3) give (12, -3). After a line the stored control equals the end, so the
                // new one falls on the current point.
                const Point reflected = empty() ? Point() : end() * 2 - segments_.back().points[1];
                segments_.push_back({Verb::Curve, {reflected, next(), next()}});
                break;
            }
            case 'Q': {
                // Read in a statement of its own, so that it is taken from the data before the end
                // point.
                const Point control = next();
                quadTo(control, next());
                break;
            }
            default: reader.fail();
        }
    }
}

Path& Path::moveTo(Point point) {
    start_ = point;
    segments_.push_back({Verb::Move, {point, point, point}});
    return *this;
}

Path& Path::lineTo(Point point) {
    if (empty()) return moveTo(point);
    segments_.push_back({Verb::Line, {point, point, point}});
    return *this;
}

Path& Path::curveTo(Point firstControl, Point secondControl, Point end) {
    segments_.push_back({Verb::Curve, {firstControl, secondControl, end}});
    return *this;
}

Path& Path::quadTo(Point control, Point to) {
    // The exact cubic form of a quadratic curve: from (0, 0) by (3, 3) to (6, 0) the controls are
    // (2, 2) and (4, 2).
    return curveTo(mix(end(), control, 2.0 / 3), mix(to, control, 2.0 / 3), to);
}

Path& Path::arcTo(Point centre, double radius, double from, double to) {
    // A cubic follows a quarter turn closely but not much more, so 100 degrees become two pieces
    // of 50. An empty sweep still gets one piece, which avoids a division by zero.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / (kPi / 2))));
    const double step = (to - from) / pieces;
    // Negative when the arc runs backward, which turns both controls round to match.
    const double handle = radius * 4 / 3 * std::tan(step / 4);
    lineTo(centre + polar(radius, from));
    for (int piece = 0; piece < pieces; ++piece) {
        const double angle = from + step * piece;
        const Point next = centre + polar(radius, angle + step);
        curveTo(end() + polar(handle, angle + kPi / 2), next - polar(handle, angle + step + kPi / 2), next);
    }
    return *this;
}

Path& Path::close() {
    // Stores the start of the outline as its end, so a relative command after a close counts from
    // there.
    segments_.push_back({Verb::Close, {start_, start_, start_}});
    return *this;
}

Path& Path::operator+=(const Path& other) {
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    // A later close() then closes the outline appended last.
    start_ = other.start_;
    return *this;
}

Path Path::moved(Point by) const {
    return warped([by](Point point) { return point + by; });
}

Path Path::turned(double angle) const {
    return placed({}, angle);
}

Path Path::scaled(double across, double down) const {
    return warped([=](Point point) { return Point(point.x * across, point.y * down); });
}

Path Path::placed(Point position, double angle, double scale) const {
    // Where the unit x axis lands; its quarter turn serves as the y axis.
    const Point axis = polar(scale, angle);
    return warped([=](Point point) { return position + axis * point.x + Point(-axis.y, axis.x) * point.y; });
}

// Walks backward, drawing from each segment's end to the end of the one before. A triangle A, B, C
// with a close becomes A, C, B, A with a close. Every outline has to begin with a move, since that
// is what stops the look at the preceding segment.
Path Path::reversed() const {
    Path result;
    bool starting = true;
    bool closed = false;
    for (auto segment = segments_.rbegin(); segment != segments_.rend(); ++segment) {
        if (starting) {
            result.moveTo(segment->points[2]);
            closed = segment->verb == Verb::Close;
        }
        starting = segment->verb == Verb::Move;
        if (starting) {
            if (closed) result.close();
        } else if (const Point before = std::next(segment)->points[2]; segment->verb == Verb::Curve) {
            // The controls change places along with the ends.
            result.curveTo(segment->points[1], segment->points[0], before);
        } else {
            result.lineTo(before);
        }
    }
    return result;
}

// A line has only its ends mapped and stays straight, so an edge that should bend must consist of
// curves or many points.
Path Path::warped(const std::function<Point(Point)>& map) const {
    Path result = *this;
    result.start_ = map(start_);
    for (Segment& segment : result.segments_) {
        for (Point& point : segment.points) point = map(point);
    }
    return result;
}

// Separate outlines follow one another in the list without a mark between them.
Points Path::flattened() const {
    constexpr int kLinesPerCurve = 12;
    Points points;
    for (const auto& [verb, controls] : segments_) {
        if (verb == Verb::Curve && !points.empty()) {
            const Point from = points.back();
            for (int step = 1; step < kLinesPerCurve; ++step) {
                const double share = static_cast<double>(step) / kLinesPerCurve;
                const Point middle = mix(controls[0], controls[1], share);
                // Repeated mixing finds the point on the curve. The loop adds 11 points, and the
                // push below adds the end.
                points.push_back(mix(mix(mix(from, controls[0], share), middle, share),
                                     mix(middle, mix(controls[1], controls[2], share), share), share));
            }
        }
        points.push_back(controls[2]);
    }
    return points;
}

Box Path::bounds() const {
    const Points points = flattened();
    if (points.empty()) return {};
    Point low = points.front();
    Point high = low;
    for (const Point point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace assets
