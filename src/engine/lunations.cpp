/*
 * Finds new moons, and the last one before a given instant. `NewMoonTime` estimates one from a
 * count of lunations, `RefineNewMoon` sharpens it with computed positions of the Sun and Moon, and
 * `PrenatalLunation` does both for several neighbours and picks among them.
 */
#include "engine/lunations.h"

#include <array>

#include "engine/angles.h"
#include "engine/interpolation.h"
#include "engine/positions.h"

namespace lumvaro {
namespace {

// Negative before a new moon and positive after it, so its zero is the instant sought.
double Elongation(Instant instant) {
    return SignedArcDiff(SunPosition(instant).longitude, MoonPosition(instant).longitude);
}

/// Where the chord through the elongations at `reach` before and after `instant` meets 0.
Instant SecantStep(Instant instant, double reach) {
    const Instant before = instant - reach;
    const Instant after = instant + reach;
    // Time and elongation swap roles: the time is interpolated as a function of the elongation,
    // and read off at 0.
    return LinInterp(before, after, Elongation(before), Elongation(after), 0);
}

} // namespace

Instant NewMoonTime(int offset, Instant instant) {
    // `FloorInt` rounds down before 1900 too, where the count is negative. For `instant` 0.5 the
    // product is about 618.4, so `k` is 619.
    const double k = FloorInt(instant * DaysPerCentury / 365.2558 * 12.3685) + 1.0 + offset;
    const double t = k / 1236.85;

    // The mean anomalies of the Sun and the Moon, and the Moon's argument of latitude.
    const double sun = 29.10535608 * k + Polynomial(t, {359.2242, 0, -0.0000333, -0.00000347});
    const double moon = 385.81691806 * k + Polynomial(t, {306.0253, 0, 0.0107306, 0.00001236});
    const double f = 390.67050646 * k + Polynomial(t, {21.2964, 0, -0.0016528, -0.00000239});

    const double mean_days = 29.53058868 * k +
                             Polynomial(t, {0.75933, 0, 0.0001178, -0.000000155}) +
                             0.00033 * SinD(Polynomial(t, {166.56, 132.87, -0.009173}));
    const double correction =
        (0.1734 - 0.000393 * t) * SinD(sun) + 0.0021 * SinD(2 * sun) - 0.4068 * SinD(moon) +
        0.0161 * SinD(2 * moon) - 0.0004 * SinD(3 * moon) + 0.0104 * SinD(2 * f) -
        0.0051 * SinD(sun + moon) - 0.0074 * SinD(sun - moon) + 0.0004 * SinD(2 * f + sun) -
        0.0004 * SinD(2 * f - sun) - 0.0006 * SinD(2 * f + moon) + 0.0010 * SinD(2 * f - moon) +
        0.0005 * SinD(sun + 2 * moon);
    return (mean_days + correction) / DaysPerCentury;
}

Instant RefineNewMoon(Instant estimate) {
    // The second step probes 12 minutes either side instead of an hour, where the chord follows
    // the curve more closely.
    return SecantStep(SecantStep(estimate, CenturiesPerHour), CenturiesPerHour / 5);
}

NewMoon NewMoonAt(Instant instant) {
    return {instant, MoonPosition(instant).longitude};
}

NewMoon PrenatalLunation(Instant instant) {
    // Offset 0 should be the next new moon and -1 the last; one more on either side allows for a
    // count that is off by one.
    constexpr int FirstOffset = -2;
    std::array<Instant, 4> around{};
    for (int i = 0; i < std::ssize(around); ++i) {
        around[i] = RefineNewMoon(NewMoonTime(FirstOffset + i, instant));
        // Accepts a new moon up to two hours on either side, so one just ahead wins over the
        // previous month's.
        if (std::abs(instant - around[i]) < 2 * CenturiesPerHour) return NewMoonAt(around[i]);
    }
    for (int i = 0; i + 1 < std::ssize(around); ++i) {
        if (around[i] <= instant && instant < around[i + 1]) return NewMoonAt(around[i]);
    }
    return NewMoonAt(instant);
}

} // namespace lumvaro
