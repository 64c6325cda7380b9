/*
 * Derives phase angles and declination longitudes from positions already computed, so those must
 * be in place first. Unknown input to a phase gives `NoValue`.
 */
#include "engine/derived.h"

#include <utility>

#include "engine/angles.h"

namespace lumvaro {

double PhaseAngle(const ChartPositions& chart, TPointIndex body) {
    if (body == ptSun) return NoValue;
    if (body == ptMoon) {
        if (!Known(chart.Lon[ptMoon], chart.Lon[ptSun])) return NoValue;
        return ModReal(360, chart.Lon[ptMoon] - chart.Lon[ptSun]);
    }
    if (!Known(chart.HelioLon[body], chart.HelioLat[body], chart.HelioDist[body],
               chart.HelioLon[ptSun], chart.HelioDist[ptSun])) {
        return NoValue;
    }

    struct Orbiter {
        double longitude;
        double radius; // in the plane of the ecliptic
    };
    Orbiter inner = {chart.HelioLon[body], chart.HelioDist[body] * CosD(chart.HelioLat[body])};
    Orbiter outer = {chart.HelioLon[ptSun], chart.HelioDist[ptSun]};
    // From Mars outwards the Earth is the inner orbiter.
    if (body >= ptMars) std::swap(inner, outer);

    // In their triangle with the Sun: the angle at the Sun plus the angle at the outer one.
    const double lead = ModReal(360, inner.longitude - outer.longitude);
    // With radii 0.7 and 1 and a lead of 90, this is about 35 and the phase 125. A lead of 0 gives
    // 0.
    const double elongation = SignedArcTan2D(inner.radius * SinD(lead),
                                             std::abs(outer.radius - inner.radius * CosD(lead)));
    return ModReal(360, lead + elongation);
}

void ComputePhaseAngles(ChartPositions& chart) {
    chart.Phase[ptSun] = 0;
    for (TPointIndex body = ptMoon; body < BodyCount; ++body) {
        chart.Phase[body] = static_cast<float>(PhaseAngle(chart, body));
    }
}

double DeclinationLongitude(double declination, double right_ascension, Instant instant) {
    const double obliquity = TrueObliquity(instant);
    // With an obliquity of 23.44, a declination of 25 becomes 21.88.
    if (declination > obliquity) declination = 2 * obliquity - declination;
    if (declination < -obliquity) declination = -2 * obliquity - declination;

    const double sine = SinD(declination) / SinD(obliquity);
    // Written as a negation so that a NaN also ends here.
    if (!(std::abs(sine) <= 1)) return 0;
    const double longitude = ArcSinR(sine) * DegreesPerRadian;
    // Two longitudes share each sine, such as 30 and 150; a right ascension more than 90 degrees
    // from 0 picks the second.
    return ModReal(360, ArcDistance(right_ascension) > 90 ? 180 - longitude : longitude);
}

} // namespace lumvaro
