#pragma once

#include <array>
#include <string>

#include "engine/birth.h"
#include "engine/no_value.h"
#include "engine/points.h"

namespace lumvaro {

/// An array with `NoValue` in every cell.
template <typename Array>
inline constexpr Array Unknown = [] {
    Array values{};
    values.fill(NoValue);
    return values;
}();

using BodyPhases = std::array<float, BodyCount>;

/// What is computed for one instant, in degrees and AU; `NoValue` where nothing was.
/// Geocentric places are apparent ones, on the true ecliptic and equator of date.
struct ChartPositions {
    PointValues Lon = Unknown<PointValues>;     // 0 up to 360 for every selected point
    PointValues SidLon = Unknown<PointValues>;  // sidereal: `Lon` + `NegAyanamsa`, not reduced
    PointValues DracLon = Unknown<PointValues>; // draconic: counted from the node
    PointValues DeclLon = Unknown<PointValues>; // of a body, `DeclinationLongitude`; else `Lon`
    PointValues Decl = Unknown<PointValues>;
    /// Heliocentric. The Sun's row holds the Earth's, and the node's the solar system's barycentre.
    PointValues HelioLon = Unknown<PointValues>;

    BodyValues Lat = Unknown<BodyValues>;
    BodyValues RA = Unknown<BodyValues>;
    BodyValues Dist = Unknown<BodyValues>;
    BodyValues HelioLat = Unknown<BodyValues>;
    BodyValues HelioDist = Unknown<BodyValues>;
    BodyValues Mundane = Unknown<BodyValues>;  // on the circle of the houses
    BodyValues Speed = Unknown<BodyValues>;    // in longitude, degrees a day
    BodyValues Altitude = Unknown<BodyValues>; // at the birth place
    BodyPhases Phase = Unknown<BodyPhases>;

    double TopoMoonLon = NoValue; // the Moon as seen from the birth place
    double TopoMoonLat = NoValue;
    double NegAyanamsa = NoValue;
    Instant PrenatalEclipseUT = NoValue;
    Instant PostnatalEclipseUT = NoValue;
};

/// One chart. Its owner fills in `Birth` and `Selected`; `ComputeChart` does the rest.
struct TChartRec : ChartPositions {
    Instant MomentUT = NoValue;
    TBirthRec Birth;
    std::string Name;
    PointSet Selected;

    // The same values `SpeedStep` later.
    PointValues Lon40s = Unknown<PointValues>;
    PointValues SidLon40s = Unknown<PointValues>;
    PointValues DracLon40s = Unknown<PointValues>;
    PointValues DeclLon40s = Unknown<PointValues>;
    PointValues Decl40s = Unknown<PointValues>;
    BodyPhases Phase40s = Unknown<BodyPhases>;
};

enum TValueKind : int {
    vkLon,
    vkLat,
    vkRA,
    vkDecl,
    vkHelioLon,
    vkSidLon,
    vkDracLon,
    vkMundane,
    vkDeclLon,
    vkPhase,
    vkHelioLat,
};

/// One coordinate of one point; `NoValue` when the point has no coordinate of that kind.
double ChartValue(const TChartRec& chart, TValueKind kind, TPointIndex index);

} // namespace lumvaro
