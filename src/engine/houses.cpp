/*
 * Computes the twelve house cusps for a place and instant, and finds which house holds a
 * longitude. `CalcHouseCusps` builds one `Sky`, which fixes latitude, sidereal angle and
 * obliquity, and hands it to the function of the chosen system. Those functions pass a formula for
 * one cusp to `EachHouse` or `HalfAndOpposites`, which reduce the results and store them by house.
 * The lookups at the end read cusps from a chart record instead, so they must be in the record
 * first.
 */
#include "engine/houses.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "engine/angles.h"
#include "engine/coordinates.h"
#include "engine/high_latitude.h"
#include "engine/interpolation.h"

namespace lumvaro {
namespace {

/// The sky over one place at one instant.
struct Sky {
    Sky(const Place& place, Instant instant)
        : latitude(place.latitude),
          ramc(SiderealAngle(instant, place.longitude)),
          obliquity(TrueObliquity(instant)) {}

    /// The point of the ecliptic with the oblique ascension `ascension`, under a pole whose height
    /// has the tangent `pole`. Under pole 0 that is its right ascension.
    double EclipticPoint(double ascension, double pole = 0) const {
        // Numerator and denominator go to the arc tangent separately, so the quadrant is kept and
        // a denominator of 0 does no harm.
        return ArcTan2D(SinD(ascension),
                        CosD(ascension) * CosD(obliquity) - pole * SinD(obliquity));
    }

    // The horizon is the circle whose pole height is the latitude, and its eastern point has the
    // oblique ascension `ramc` + 90.
    double Ascendant() const { return EclipticPoint(ramc + 90, TanD(latitude)); }
    double Midheaven() const { return EclipticPoint(ramc); }
    double EastPoint() const { return EclipticPoint(ramc + 90); }

    double latitude;
    double ramc;
    double obliquity;
};

/// From `cusp_of(house)` for every house.
Cusps EachHouse(auto cusp_of) {
    Cusps cusps{};
    for (int house = 1; house <= HouseCount; ++house) {
        cusps[house - 1] = ModReal(360, cusp_of(house));
    }
    return cusps;
}

/// From `cusp_of(house)` for the six houses from `first` on; the others lie opposite.
Cusps HalfAndOpposites(int first, auto cusp_of) {
    Cusps cusps{};
    for (int house = first; house < first + HouseCount / 2; ++house) {
        const double cusp = cusp_of(house);
        cusps[house - 1] = ModReal(360, cusp);
        // House 10 has index 9, and (9 + 6) % 12 = 3 is the index of house 4.
        cusps[(house - 1 + HouseCount / 2) % HouseCount] = ModReal(360, cusp + 180);
    }
    return cusps;
}

Cusps EqualHouses(double first_cusp) {
    return EachHouse([&](int house) { return first_cusp + 30 * (house - 1); });
}

Cusps Topocentric(const Sky& sky) {
    return HalfAndOpposites(1, [&](int house) {
        return DegreesPerRadian * TopocentricCusp(house, sky.latitude * RadiansPerDegree,
                                                  sky.obliquity * RadiansPerDegree,
                                                  sky.ramc * RadiansPerDegree);
    });
}

/// A cusp is the point that has covered so many thirds of its own semi-arc.
Cusps Placidus(const Sky& sky) {
    const double amplitude = TanD(sky.latitude) * TanD(sky.obliquity);
    return HalfAndOpposites(7, [&](int house) {
        // With a share of 0 the semi-arc drops out, so no search is needed, and none can fail when
        // the Midheaven is circumpolar.
        if (house == 10) return sky.Midheaven();
        const double share = (house - 10) / 3.0;
        // The zero is the semi-arc x of the point with right ascension `ramc` + `share` * x, so x
        // and the point are found together. House 11 has the share 1/3, and house 7 has -1, the
        // setting point.
        return sky.EclipticPoint(sky.ramc + share * FindSignChange(0, sky.ramc, share, amplitude));
    });
}

/// The cusp of the circle through the horizon's north and south points that cuts the equator
/// `offset` east of the meridian.
double CuspThroughEquator(const Sky& sky, double offset) {
    // At offset 0 the pole is 0 and the cusp is the Midheaven; at 90 it is that of the latitude
    // and gives the Ascendant.
    return sky.EclipticPoint(sky.ramc + offset, TanD(sky.latitude) * SinD(offset));
}

Cusps Regiomontanus(const Sky& sky) {
    return EachHouse([&](int house) { return CuspThroughEquator(sky, CuspOffsetAngle(house)); });
}

Cusps Campanus(const Sky& sky) {
    return EachHouse([&](int house) {
        const double on_vertical = CuspOffsetAngle(house);
        // The equal steps lie on the prime vertical and are carried to the equator: at latitude
        // 60, house 11 is 30 degrees along the vertical but about 16.1 along the equator.
        return CuspThroughEquator(
            sky, ArcTan2D(CosD(sky.latitude) * SinD(on_vertical), CosD(on_vertical)));
    });
}

Cusps Koch(const Sky& sky) {
    const double sine = SinD(sky.ramc) * TanD(sky.latitude) * TanD(sky.obliquity);
    // The Midheaven's ascensional difference. The clamp holds it at 90 degrees where the sine
    // would pass 1 and the arc sine would have no value.
    const double ascensional_difference = ArcSinR(std::clamp(sine, -1.0, 1.0)) * DegreesPerRadian;
    return EachHouse([&](int house) {
        // Must be reduced before the test for east: house 11 starts as 390 and has to count as 30.
        const double offset = ModReal(360, CuspOffsetAngle(house));
        const bool eastern = offset < 180;
        // Runs from -1 at the meridian through 0 at the horizon: house 10 gets 0 / 90 - 1 = -1,
        // house 11 -2/3, house 1 0 and house 3 2/3. In the west, house 7 gets 270 / 90 - 3 = 0.
        const double share = offset / 90 - (eastern ? 1 : 3);
        return sky.EclipticPoint(sky.ramc + offset + share * ascensional_difference,
                                 (eastern ? 1 : -1) * TanD(sky.latitude));
    });
}

Cusps TwelveEastPoints(const Sky& sky, Instant instant, double longitude) {
    constexpr double SiderealDay = (1 - 1 / DaysPerTropicalYear) * CenturiesPerDay;
    return EachHouse([&](int house) {
        // A twelfth of a sidereal day turns the sky by 30 degrees, so the cusps lie about 30
        // degrees apart in right ascension, not in longitude. The obliquity stays that of the
        // first instant.
        const Instant later = instant + (house - 1) * SiderealDay / HouseCount;
        return sky.EclipticPoint(SiderealAngle(later, longitude) + 90);
    });
}

Cusps Morinus(const Sky& sky) {
    return EachHouse([&](int house) {
        const double on_equator = sky.ramc + CuspOffsetAngle(house);
        // This is the ecliptic longitude of the equator point itself, so the latitude plays no
        // part.
        return ArcTan2D(CosD(sky.obliquity) * SinD(on_equator), CosD(on_equator));
    });
}

Cusps Porphyry(const Sky& sky) {
    const double angles[] = {sky.Ascendant(), sky.Midheaven() + 180, sky.Ascendant() + 180};
    return HalfAndOpposites(1, [&](int house) {
        const int quadrant = (house - 1) / 3;
        // Trisects each quadrant: with the Ascendant at 100 and the lower meridian at 196, cusp 2
        // is 132 and cusp 3 is 164.
        return ArcInterp(angles[quadrant], angles[quadrant + 1], 0, 3, (house - 1) % 3);
    });
}

double CuspOf(const TChartRec& chart, int house) {
    return chart.Lon[ptFirstCusp + house - 1];
}

bool HouseHolds(const TChartRec& chart, int house, double longitude) {
    const double cusp = CuspOf(chart, house);
    const double next_cusp = CuspOf(chart, CycleIndex(house, HouseCount, CycleForward));
    switch (HouseSearchMode) {
        case hmBetweenCusps: return IsOnShorterArc(cusp, longitude, next_cusp);
        // Only the sign of the cusp counts, so a sign without a cusp belongs to no house, and of
        // two cusps in one sign the lower house number wins in `HouseOfLongitude`.
        case hmSameSign: return ZodiacSignOf(cusp) == ZodiacSignOf(longitude);
    }
    return false;
}

} // namespace

Cusps CalcHouseCusps(const Place& place, Instant instant, double sun_longitude) {
    const Sky sky(place, instant);
    // This call can open the dialog and change `HouseSystem` before the cusps are computed.
    switch (HouseSystemAt(place.latitude)) {
        case hsTopocentric: return Topocentric(sky);
        case hsPlacidus: return Placidus(sky);
        case hsRegiomontanus: return Regiomontanus(sky);
        case hsCampanus: return Campanus(sky);
        case hsKoch: return Koch(sky);
        case hsEqualFromAscendant: return EqualHouses(sky.Ascendant());
        // Puts cusp 10 on the Midheaven, since 90 + 9 * 30 = 360.
        case hsEqualFromMidheaven: return EqualHouses(sky.Midheaven() + 90);
        case hsSolar: return EqualHouses(sun_longitude);
        case hsEqualFromEastPoint: return EqualHouses(sky.EastPoint());
        case hsTwelveEastPoints: return TwelveEastPoints(sky, instant, place.longitude);
        case hsMorinus: return Morinus(sky);
        // An Ascendant of 47.5 gives 30 * 1 = 30, the start of its sign.
        case hsWholeSign: return EqualHouses(30 * std::trunc(sky.Ascendant() / 30));
        case hsPorphyry: return Porphyry(sky);
    }
    return Unknown<Cusps>;
}

double TopocentricCusp(int house, double latitude, double obliquity, double ramc) {
    using std::cos, std::sin;
    // The frame turns with the sky: x points to the east point, and z to the celestial pole.
    const Vector equinox = {-sin(ramc), -cos(ramc), 0};
    const Vector solstice = {cos(ramc) * cos(obliquity), -sin(ramc) * cos(obliquity),
                             sin(obliquity)};
    const Vector ecliptic_pole = {-cos(ramc) * sin(obliquity), sin(ramc) * sin(obliquity),
                                  cos(obliquity)};
    const Vector zenith = {0, -cos(latitude), sin(latitude)};

    const double turn = (house - 1) * Pi / 6;
    // The normal of the house circle. The tangent of its pole height falls by thirds, from that of
    // the latitude at cusp 1 (the horizon) to 0 at cusp 4 (the meridian), and is negative for
    // cusps 5 and 6.
    const Vector house_pole = {sin(turn), -cos(turn), std::tan(latitude) * (1 - (house - 1) / 3.0)};

    // Of the two points where the circles meet, cusp 1 is the eastern and the others the lower.
    Vector cusp = Cross(ecliptic_pole, house_pole);
    // Both candidates for cusp 1 lie on the horizon, where the height would be 0 but for rounding,
    // so east and west decide instead.
    if (house == 1 ? cusp.x < 0 : Dot(cusp, zenith) > 0) cusp = -1 * cusp;
    return ArcTan2Pos(Dot(solstice, cusp), Dot(equinox, cusp));
}

double FindSignChange(double start, double phase, double rate, double amplitude) {
    constexpr int MaxSteps = 10000;
    const auto f = [&](double x) { return CosD(x) + amplitude * SinD(phase + rate * x); };

    double x = start;
    double y = f(x);
    double step = 15;
    for (int count = 0; count < MaxSteps; ++count) {
        const double next = f(x + step);
        if (next == 0) return x + step;
        if (y * next < 0) {
            // Stays at `x` and looks again with a finer step, so `y` remains valid. From 15
            // degrees, the eleventh division gives about 0.000085 and ends the search; the zero
            // was last enclosed in a step of about 0.00025.
            step /= 3;
            if (step <= 0.0001) return x;
        } else {
            x += step;
            y = next;
        }
    }
    throw ArithmeticError("A house cusp cannot be found.");
}

double AscendantForPlace(Instant instant, const Place& place) {
    return ModReal(360, Sky(place, instant).Ascendant());
}

double EastPoint(Instant instant, double longitude) {
    // Latitude 0 makes the pole 0, which leaves the point with right ascension `ramc` + 90.
    return AscendantForPlace(instant, {0, longitude});
}

double Vertex(Instant instant, const Place& place) {
    // At the equator the prime vertical is the celestial equator, and the cotangent has no value.
    constexpr double LeastLatitude = 0.1;
    const Sky sky(place, instant);
    // The prime vertical's pole height is the complement of the latitude, hence the cotangent:
    // about 0.839 at latitude 50.
    const double pole = std::abs(place.latitude) >= LeastLatitude ? 1 / TanD(place.latitude) : 0;
    return ModReal(360, sky.EclipticPoint(sky.ramc - 90, pole));
}

bool HousesDefined(const TChartRec& chart) {
    const auto* const first = &chart.Lon[ptFirstCusp];
    return std::count(first, first + HouseCount, NoValue) == 0;
}

int HouseOfLongitude(const TChartRec& chart, double longitude) {
    if (!HousesDefined(chart) || !Known(longitude)) return 0;
    for (int house = 1; house <= HouseCount; ++house) {
        if (HouseHolds(chart, house, ModReal(360, longitude))) return house;
    }
    return 0;
}

bool IsDayChart(const TChartRec& chart) {
    // House 0, for an unknown Sun or missing cusps, counts as night.
    return HouseOfLongitude(chart, chart.Lon[ptSun]) >= 7;
}

} // namespace lumvaro
