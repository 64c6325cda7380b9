// The points of a chart, and what is known of them apart from any one chart.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "engine/calendar.h"

namespace lumvaro {

/// A point's row in the arrays of `TChartRec`.
using TPointIndex = int;

inline constexpr TPointIndex ptSun = 0;
inline constexpr TPointIndex ptMoon = 1;
inline constexpr TPointIndex ptMercury = 2;
inline constexpr TPointIndex ptVenus = 3;
inline constexpr TPointIndex ptMars = 4;
inline constexpr TPointIndex ptJupiter = 5;
inline constexpr TPointIndex ptSaturn = 6;
inline constexpr TPointIndex ptUranus = 7;
inline constexpr TPointIndex ptNeptune = 8;
inline constexpr TPointIndex ptPluto = 9;
// Rows 10 to 14 are never filled.
inline constexpr TPointIndex ptPrenatalEclipse = 15;  // the Moon at the last solar eclipse
inline constexpr TPointIndex ptPostnatalEclipse = 16; // the Moon at the next one
inline constexpr TPointIndex ptPrenatalLunation = 17; // the Moon at the last new moon
inline constexpr TPointIndex ptFirstCusp = 18;        // the Ascendant; eleven more cusps follow
inline constexpr TPointIndex ptLastCusp = 29;
inline constexpr TPointIndex ptNode = 30;
inline constexpr TPointIndex ptSouthNode = 31;
inline constexpr TPointIndex ptPerigee = 32; // or the White Moon, by `WhiteMoonMode`
inline constexpr TPointIndex ptApogee = 33;  // the Black Moon
inline constexpr TPointIndex ptFormula = 34; // of `DefaultLotFormula`
inline constexpr TPointIndex ptFortune = 35;
inline constexpr TPointIndex ptPartMarsSaturn = 36;
inline constexpr TPointIndex ptSlowPoint = 37;
inline constexpr TPointIndex ptEastPoint = 38;
inline constexpr TPointIndex ptVertex = 39;

inline constexpr int BodyCount = 10;
inline constexpr int HouseCount = 12;
inline constexpr int PointCount = 40;

using BodyValues = std::array<double, BodyCount>;
using PointValues = std::array<double, PointCount>;
using PointSet = std::bitset<PointCount>;

/// The points from `first` to `last`.
constexpr PointSet PointRange(TPointIndex first, TPointIndex last) {
    return {(2ULL << last) - (1ULL << first)};
}

/// Every point that the engine can compute.
PointSet DefaultPointSet();

struct TPointPeriod {
    double Period; // typical of the point's motion, in centuries
    bool CanRetrograde;
    std::uint8_t Kind; // 0 body, 1 minor point, 2 cusp, 3 derived point, 4 slow point, 5 part
};

/// `index` 0 to 39. The formula point moves like the fastest of the points in its formula.
TPointPeriod PointPeriod(TPointIndex index);

/// The longitude of `ptSlowPoint` in degrees, not reduced. It moves once a day.
double SlowPointLongitude(Instant instant);

} // namespace lumvaro
