// The houses, and the other points where the ecliptic meets a circle of the local sky.
// Longitudes are in degrees; instants in UT.
#pragma once

#include <array>

#include "engine/chart_record.h"
#include "engine/earth.h"

namespace lumvaro {

/// Cusp 1 first.
using Cusps = std::array<double, HouseCount>;

/// The cusps in the system of `HouseSystemAt`, each 0 up to 360; all `NoValue` for a number that
/// names no system. Only the solar houses need `sun_longitude`.
///
/// Just below `PolarLatitude` the Midheaven can be circumpolar, and Koch's cusps do not exist:
/// it is then taken to graze the horizon.
Cusps CalcHouseCusps(const Place& place, Instant instant, double sun_longitude);

/// Cusp `house`, 1 to 6, of the topocentric system. All angles are in radians. Beyond about 65
/// degrees of latitude, cusps 2 and 6 come out turned by half a circle at some hours.
double TopocentricCusp(int house, double latitude, double obliquity, double ramc);

/// The first zero of cos x + `amplitude` sin(`phase` + `rate` x) from `start` upward, at most
/// 0.00026 degrees too low. An `ArithmeticError` when there is none.
double FindSignChange(double start, double phase, double rate, double amplitude);

/// How far the circle of `house` lies east of the meridian in an equal division.
constexpr double CuspOffsetAngle(int house) {
    return 30 * house + 60;
}

double AscendantForPlace(Instant instant, const Place& place);

/// The Ascendant at the equator.
double EastPoint(Instant instant, double longitude);

/// Where the ecliptic crosses the prime vertical. Inside the tropics it can lie in the east.
double Vertex(Instant instant, const Place& place);

bool HousesDefined(const TChartRec& chart);

/// The house, 1 to 12, that holds `longitude` by `HouseSearchMode`; 0 when there is none.
int HouseOfLongitude(const TChartRec& chart, double longitude);

/// Whether the Sun is in one of the houses 7 to 12.
bool IsDayChart(const TChartRec& chart);

} // namespace lumvaro
