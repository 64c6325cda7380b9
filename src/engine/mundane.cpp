/*
 * Gives each body its position in the houses as an angle of 0 up to 360, from its hour angle, its
 * declination and the latitude. `MundanePosition` chooses between two solvers by the size of q,
 * the product of the tangents of latitude and declination. `BySearch` brackets a zero between
 * turning points, and `ByIteration` takes over where there are none.
 */
#include "engine/mundane.h"

#include <algorithm>
#include <optional>

#include "core/arithmetic.h"
#include "engine/angles.h"
#include "engine/chart_record.h"

namespace lumvaro {
namespace {

/// Zero at each x, in degrees from the upper meridian, whose house circle passes through the body.
struct MundaneFunction {
    double hour_angle;
    double constant;
    double slope;

    double operator()(double x) const { return SinD(x + hour_angle) + constant + slope * x; }
};

/// By regula falsi. Nothing unless `f` changes sign from `a` to `b`.
std::optional<double> MundaneFindRoot(const MundaneFunction& f, double a, double b) {
    constexpr int MaxIterations = 100000;
    double at_a = f(a);
    double at_b = f(b);
    // The negated test also turns away a NaN at either end.
    if (!(at_a * at_b < 0)) return std::nullopt;
    for (int iteration = 0; iteration < MaxIterations; ++iteration) {
        const double x = (a * at_b - b * at_a) / (at_b - at_a);
        const double at_x = f(x);
        if (std::abs(at_x) < 1e-10) return x;
        if (at_a * at_x > 0) {
            a = x;
            at_a = at_x;
        } else {
            b = x;
            at_b = at_x;
        }
    }
    return std::nullopt;
}

/// `q` is the tangent of the latitude times that of the declination, at most pi / 2 either way.
double BySearch(double hour_angle, double q, bool above_horizon) {
    // The two halves meet at the horizon: at x = 90 both forms give sin(x + hour angle) + q, and
    // at x = -90 and 270 both give it with -q.
    const MundaneFunction f = above_horizon ? MundaneFunction{hour_angle, 0, q / 90}
                                            : MundaneFunction{hour_angle, 2 * q, -q / 90};
    const double low = above_horizon ? -90 : 90;
    const double high = low + 180;

    // Between its turning points the function has at most one zero.
    const double flat =
        ArcCosR(std::clamp(-f.slope * DegreesPerRadian, -1.0, 1.0)) * DegreesPerRadian;
    const auto turning_point = [&](double angle) {
        // The last such angle not above `high`. One at or below `low` becomes `high`, which leaves
        // an empty interval that yields no root.
        const double x = angle - hour_angle + 360.0 * FloorInt((hour_angle + high - angle) / 360);
        return x > low && x <= high ? x : high;
    };
    const auto [first, second] = std::minmax({turning_point(flat), turning_point(-flat)});

    double start = low;
    for (const double end : {first, second, high}) {
        // With q = 0 and an hour angle of 30, above the horizon, the intervals are -90 to 60 and
        // 60 to 90. The root is -30, and -30 - 90 becomes 240, in house 9.
        if (const auto root = MundaneFindRoot(f, start, end)) return ModReal(360, *root - 90);
        start = end;
    }
    return NoValue;
}

/// Beyond that limit the function is monotonic, and ten steps of a third-order iteration serve.
double ByIteration(double hour_angle, double q, bool above_horizon) {
    double h = ModReal(360, 270 - hour_angle);
    // Half a turn with the sign of q reversed is the same problem, so only 0 to 180 has to be
    // solved.
    if (h > 180) {
        h -= 180;
        q = -q;
    }
    const double shift = h * RadiansPerDegree;
    const double slope = 2 * q / Pi;

    double x = h > 90 ? 0 : Pi;
    // The solution when the sine is replaced by its argument. A negative q makes the slope
    // negative, so the divisor exceeds 1.
    if (q < 0) x = (shift - q) / (1 - slope);
    for (int iteration = 0; iteration < 10; ++iteration) {
        const double sine = std::sin(x - shift);
        const double f = slope * x - q - sine;
        const double g = std::cos(x - shift) - slope;
        // `g` is the negative derivative of `f`, so the first term is Newton's step and the second
        // corrects for curvature. `g` cannot reach 0, since the slope is beyond 1 either way.
        x += f / g + sine * f * f / (2 * g * g * g);
    }
    const double position = x * DegreesPerRadian + (above_horizon ? 180 : 0);
    // Also catches an iteration that ran off to a huge value or NaN.
    return FitsInt(position) ? ModReal(360, position) : NoValue;
}

} // namespace

double MundanePosition(double latitude, double declination, double right_ascension, double ramc) {
    const double hour_angle = ramc - right_ascension;
    const double polar = SinD(latitude) * SinD(declination);
    const double equatorial = CosD(latitude) * CosD(declination);
    // The sum is the sine of the altitude.
    const bool above_horizon = equatorial * CosD(hour_angle) + polar > 0;
    const double q = polar / equatorial;
    return std::abs(q) > Pi / 2 ? ByIteration(hour_angle, q, above_horizon)
                                : BySearch(hour_angle, q, above_horizon);
}

BodyValues ComputeMundanePositions(const TBirthRec& birth, const BodyValues& right_ascensions,
                                   const PointValues& declinations) {
    const Place place = BirthPlace(birth);
    const double ramc = SiderealAngle(BirthMomentUT(birth), place.longitude);
    BodyValues positions = Unknown<BodyValues>;
    for (TPointIndex body = 0; body < BodyCount; ++body) {
        // A body without both coordinates keeps `NoValue`.
        if (!Known(right_ascensions[body], declinations[body])) continue;
        positions[body] =
            MundanePosition(place.latitude, declinations[body], right_ascensions[body], ramc);
    }
    return positions;
}

} // namespace lumvaro
