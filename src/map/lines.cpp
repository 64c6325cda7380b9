/*
 * Finds where on Earth a body stands in the zenith, and draws from that either a vertical line or
 * a horizon curve. `HorizonCurve` samples the curve as pixels; `DrawCurve` draws those on the
 * picture and collects where they cross the label row. `BadgeCrossings` puts badges there, and
 * `BadgeMiddleRow` steps in if none is clear of the edges. `PlaceBadge` records its centres in the
 * sheet, which ties together the calls for all bodies.
 */
#include "map/lines.h"

#include <algorithm>
#include <optional>

#include "core/arithmetic.h"
#include "core/value_list.h"
#include "engine/angles.h"
#include "engine/no_value.h"
#include "engine/transforms.h"
#include "map/fonts.h"

namespace lumvaro {
namespace {

/// Two crossings of one curve get two badges only when they are further apart, in pixels.
constexpr int CrossingSpacing = 25;

/// Where on Earth `position` stands in the zenith.
Place ZenithPlace(const Ecliptic& position, Instant instant) {
    // A body of unknown latitude is taken to lie on the ecliptic.
    const double latitude = Known(position.latitude) ? position.latitude : 0;
    const auto [right_ascension, declination] = EclToEqu({position.longitude, latitude}, instant);
    // A body is overhead at the latitude that equals its declination, and at the longitude where
    // the local sidereal time equals its right ascension.
    return {declination, SignedArcDiff(SiderealAngle(instant, 0), right_ascension)};
}

Badge BadgeOf(TPointIndex body, const BadgeStyle& style) {
    return {PointGlyphs.at(body), style.glyph_color, style.fill, BodyColor(body)};
}

void PlaceBadge(MapSheet& sheet, Point wanted, Direction way_out, const Badge& badge) {
    // The new centre joins the list only after this test, or the badge would be too near to
    // itself. What is recorded is the shifted centre, not the wanted one.
    const Point centre =
        ShiftBadgeFromPlaced(sheet.placed, wanted, way_out, BadgeFont().TextHeight());
    DrawGlyphBadge(sheet.canvas, centre, sheet.projection.rect, badge);
    sheet.placed.push_back(centre);
}

/// The circle of places that have a body on their horizon, in steps of longitude from west to east.
class HorizonCurve {
public:
    // Sampling starts and ends beyond the bounds, so that the curve runs up to both edges. For
    // bounds from -10.5 to 20.3 there are 5 steps per degree, and the steps run from -55 to 105,
    // which is longitude -11 to 21. `first_step_` is computed from `steps_per_degree_` and must
    // stay declared after it.
    HorizonCurve(const Projection& projection, const Place& zenith)
        : projection_(projection),
          culminating_(zenith.longitude),
          tan_declination_(TanD(zenith.latitude)),
          steps_per_degree_(StepsPerDegree(projection.bounds)),
          first_step_(steps_per_degree_ * (TruncToInt(projection.bounds.West) - 1)) {
        const int last_step = steps_per_degree_ * (TruncToInt(projection.bounds.East) + 1);
        for (int i = 0; first_step_ + i <= last_step; ++i) {
            points_.push_back({projection.Column(Longitude(i)), projection.Row(Latitude(i))});
        }
    }

    /// On the picture or not.
    const std::vector<Point>& Points() const { return points_; }

    /// From point `i` to the next, before rounding.
    Direction DirectionAt(int i) const {
        // Neighbouring points can round to the same pixel, which would give no direction to shift
        // a badge in. The formulas also hold one step past the last point, so any index of
        // `Points` will do.
        const Rect& rect = projection_.rect;
        const TMapBounds& bounds = projection_.bounds;
        const auto x = [&](int at) {
            return LinInterp(rect.left, rect.right, bounds.West, bounds.East, Longitude(at));
        };
        const auto y = [&](int at) {
            return LinInterp(rect.bottom, rect.top, bounds.South, bounds.North, Latitude(at));
        };
        return {x(i + 1) - x(i), y(i + 1) - y(i)};
    }

private:
    static int StepsPerDegree(const TMapBounds& bounds) {
        const double span = std::abs(bounds.East - bounds.West);
        // Narrow maps are enlarged more and need finer steps: 4 degrees give about 120 steps
        // across, 360 degrees give 1800.
        if (span < 5) return 30;
        if (span < 15) return 15;
        return span < 30 ? 10 : 5;
    }

    double Longitude(int i) const {
        // Dividing a whole step number keeps rounding errors from adding up along the curve.
        return static_cast<double>(first_step_ + i) / steps_per_degree_;
    }

    /// A body exactly on the equator divides by zero here, and the infinity rightly gives a pole.
    double Latitude(int i) const {
        // With a declination of 45 the tangent is 1: the curve is at latitude -45 on the
        // culminating meridian, at 0 a quarter turn away, and at 45 on the opposite side.
        return std::atan(-CosD(Longitude(i) - culminating_) / tan_declination_) * DegreesPerRadian;
    }

    Projection projection_;
    double culminating_;
    double tan_declination_;
    int steps_per_degree_;
    int first_step_;
    std::vector<Point> points_;
};

// Both ends count, so a point exactly on the row belongs to the stretch before it and to the one
// after. `CrossingSpacing` later merges such a pair.
bool Reaches(int row, Point a, Point b) {
    return std::min(a.y, b.y) <= row && row <= std::max(a.y, b.y);
}

/// Where a curve crosses the badges' row, and which way it is heading there.
struct Crossings {
    TStelIntegerList x, y;
    TStelDoubleList dx, dy;

    void Add(Point point, Direction direction) {
        x.Add(point.x);
        y.Add(point.y);
        dx.Add(direction.x);
        dy.Add(direction.y);
    }
};

Crossings DrawCurve(MapSheet& sheet, const HorizonCurve& curve, Pen pen, int label_row) {
    Crossings crossings;
    std::vector<Point> drawn;
    for (int i = 0; i < std::ssize(curve.Points()); ++i) {
        const Point point = curve.Points()[i];
        if (!sheet.projection.IsOnPicture(point)) continue;
        // Compares with the last point drawn, as those off the picture are skipped. A level
        // stretch is left out, or a curve running along the row would add a crossing at each step.
        if (!drawn.empty() && point.y != drawn.back().y &&
            Reaches(label_row, drawn.back(), point)) {
            crossings.Add(point, curve.DirectionAt(i));
        }
        drawn.push_back(point);
    }
    sheet.canvas.Polyline(drawn, pen);
    return crossings;
}

/// Whether any of the badges is clear of the picture's edges.
bool BadgeCrossings(MapSheet& sheet, const Crossings& crossings, const Badge& badge) {
    bool labelled = false;
    std::optional<Point> last;
    for (int i = 0; i < crossings.x.Count(); ++i) {
        const Point point = {crossings.x.Get(i), crossings.y.Get(i)};
        // Measured from the last crossing that got a badge, not from the last one seen. Of
        // crossings at 100, 110 and 130 on one row, the first and third get one.
        if (last && Distance(*last, point) <= CrossingSpacing) continue;
        PlaceBadge(sheet, point, {crossings.dx.Get(i), crossings.dy.Get(i)}, badge);
        last = point;
        // Judged by the crossing itself, before any shift. A badge on the edge is drawn but does
        // not count, so the caller still falls back.
        labelled = labelled || sheet.projection.IsStrictlyInside(point);
    }
    return labelled;
}

/// The last resort, which takes no notice of other badges.
void BadgeMiddleRow(MapSheet& sheet, const std::vector<Point>& points, const Badge& badge) {
    std::vector<int> rows;
    for (const Point point : points) {
        if (sheet.projection.IsStrictlyInside(point)) rows.push_back(point.y);
    }
    // `minmax` needs at least one element, and a curve that stays outside gets no badge here.
    if (rows.empty()) return;
    const auto [top, bottom] = std::ranges::minmax(rows);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // For rows from 40 to 120 this is row 80. These badges are not added to `placed`, so later
        // ones do not avoid them.
        if (Reaches((top + bottom) / 2, points[i - 1], points[i])) {
            DrawGlyphBadge(sheet.canvas, points[i], sheet.projection.rect, badge);
        }
    }
}

} // namespace

Color BodyColor(TPointIndex index) {
    // An index that is not a body gets black instead of reading outside the table.
    return index >= 0 && index < BodyCount ? BodyColors[index] : Black;
}

void DrawMeridianLineWithLatitude(MapSheet& sheet, const Ecliptic& position, Instant instant,
                                  TPointIndex body, const BadgeStyle& style) {
    const Projection& projection = sheet.projection;
    const int x = projection.Column(ZenithPlace(position, instant).longitude);
    const Point ends[] = {{x, projection.rect.bottom}, {x, projection.rect.top}};
    // The line is vertical, so one end tells whether its column is on the picture.
    if (projection.IsOnPicture(ends[0])) {
        sheet.canvas.Polyline(ends, {BodyColor(body), MapLineWidth});
    }
    // Rows grow downwards, so a badge near the top, at 0.97, moves down, and one at 0.5 or lower
    // moves up.
    const Direction toward_middle = {0, style.label_fraction > 0.5 ? 1.0 : -1.0};
    PlaceBadge(sheet, {x, projection.RowAtHeight(style.label_fraction)}, toward_middle,
               BadgeOf(body, style));
}

void DrawAscDscCurveWithLatitude(MapSheet& sheet, const Ecliptic& position, Instant instant,
                                 TPointIndex body, const BadgeStyle& style) {
    const HorizonCurve curve(sheet.projection, ZenithPlace(position, instant));
    const Crossings crossings = DrawCurve(sheet, curve, {BodyColor(body), MapLineWidth},
                                          sheet.projection.RowAtHeight(style.label_fraction));
    const Badge badge = BadgeOf(body, style);
    if (!BadgeCrossings(sheet, crossings, badge)) BadgeMiddleRow(sheet, curve.Points(), badge);
}

void DrawMeridianLineEcliptic(MapSheet& sheet, const Ecliptic& position, Instant instant,
                              TPointIndex body, const BadgeStyle& style) {
    // Even a known latitude is replaced by 0, which turns the body into the point of the ecliptic
    // at its longitude.
    DrawMeridianLineWithLatitude(sheet, {position.longitude, 0}, instant, body, style);
}

void DrawAscDscCurveEcliptic(MapSheet& sheet, const Ecliptic& position, Instant instant,
                             TPointIndex body, const BadgeStyle& style) {
    // The curve takes the same replacement, so both kinds of line belong to the same point.
    DrawAscDscCurveWithLatitude(sheet, {position.longitude, 0}, instant, body, style);
}

} // namespace lumvaro
