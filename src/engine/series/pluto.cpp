/*
 * Sums Pluto's heliocentric place from tables of periodic terms, then moves it to the ecliptic of
 * date. Jupiter's and Saturn's anomalies are computed once and serve both the tables and the terms
 * that mix the two planets. The sum is closed on the fixed ecliptic of B1950, so the rotation has
 * to come after it, and the distance passes through unchanged.
 */
#include "engine/series/series.h"

namespace lumvaro {
namespace {

// Columns: own, perturber, power; {longitude cos, sin; radius cos, sin; latitude cos, sin}.
// clang-format off

// The Keplerian terms, and the perturbations by Jupiter.
constexpr TermRow PlutoPertJupiter[] = {
    {1,  0, 0, {   0.06, 100924.08, -960396.0, 15965.1, 51987.68, -24288.76}},
    {2,  0, 0, {3274.74,  17835.12, -118252.2,  3632.4, 12687.49,  -6049.72}},
    {3,  0, 0, {1543.52,   4631.99,  -21446.6,  1167.0,  3504.00,  -1853.10}},
    {4,  0, 0, { 688.99,   1227.08,   -4823.4,   213.5,  1048.19,   -648.26}},
    {5,  0, 0, { 242.27,    415.93,   -1075.4,   140.6,   302.33,   -209.76}},
    {6,  0, 0, { 138.41,    110.91,    -308.8,   -55.3,   109.52,    -93.82}},
    {3, -1, 0, {  -0.99,      5.06,     -25.6,    19.8,     1.26,     -1.96}},
    {2, -1, 0, {   7.15,      5.61,     -96.7,    57.2,     1.64,     -2.16}},
    {1, -1, 0, {  10.79,     23.13,    -390.4,   236.4,    -0.33,      0.86}},
    {0,  1, 0, {  -0.23,      4.43,     102.8,    63.2,     3.15,      0.34}},
    {1,  1, 0, {  -1.10,     -0.92,      11.8,    -2.3,     0.43,      0.14}},
    {2,  1, 0, {   0.62,      0.84,       2.3,     0.7,     0.05,     -0.04}},
    {3,  1, 0, {  -0.38,     -0.45,       1.2,    -0.8,     0.04,      0.05}},
    {4,  1, 0, {   0.17,      0.25,       0.0,     0.2,    -0.01,     -0.01}},
    {3, -2, 0, {   0.06,      0.07,      -0.6,     0.3,     0.03,     -0.03}},
    {2, -2, 0, {   0.13,      0.20,      -2.2,     1.5,     0.03,     -0.07}},
    {1, -2, 0, {   0.32,      0.49,      -9.4,     5.7,    -0.01,      0.03}},
    {0, -2, 0, {  -0.04,     -0.07,       2.6,    -1.5,     0.07,     -0.02}},
};
// The orbit is so eccentric that the multiples of its own anomaly fade slowly: the first swings
// the longitude by 100924 arcseconds, about 28 degrees, and the sixth still by some 177
// arcseconds.
static_assert(std::size(PlutoPertJupiter) == 18);

// The perturbations by Saturn.
constexpr TermRow PlutoPertSaturn[] = {
    {1, -1, 0, {-29.47,  75.97, -106.4, -204.9, -40.71, -17.55}},
    {0,  1, 0, {-13.88,  18.20,   42.6,  -46.1,   1.13,   0.43}},
    {1,  1, 0, {  5.81, -23.48,   15.0,   -6.8,  -7.48,   3.07}},
    {2,  1, 0, {-10.27,  14.16,   -7.9,    0.4,   2.43,  -0.09}},
    {3,  1, 0, {  6.86, -10.66,    7.3,   -0.3,  -2.25,   0.69}},
    {2, -2, 0, {  4.32,   2.00,    0.0,   -2.2,  -0.24,   0.12}},
    {1, -2, 0, { -5.04,  -0.83,   -9.2,   -3.1,   0.79,  -0.24}},
    {0, -2, 0, {  4.25,   2.48,   -5.9,   -3.3,   0.58,   0.02}},
};
static_assert(std::size(PlutoPertSaturn) == 8);

// clang-format on

// On the ecliptic and equinox of B1950.
constexpr MeanOrbit Orbit = {
    .perihelion = 0.6232469,
    .longitude = {},
    .radius = {40.7247248},
    .latitude = {-3.909434 * 3600},
    .radius_unit = 1e-5,
};

// These angles hold both perturbers at once, while a table row has a column for only one.
void PlutoPertJupiterSaturn(TermSum& sum, double jupiter, double saturn) {
    sum.AddTerm(jupiter - saturn, {-9.11, 0.12, -3.4, -3.3, 0.81, 0.78});
    sum.AddTerm(jupiter - saturn + sum.Anomaly(), {5.92, 0.25, 2.3, -3.8, -0.67, -0.51});
}

} // namespace

Polar PlutoEcliptic(double t) {
    const double jupiter = MeanAngle(JupiterAnomaly, t);
    const double saturn = MeanAngle(SaturnAnomaly, t);
    TermSum sum(t, PlutoAnomaly);
    sum.AddBlock(PlutoPertJupiter, jupiter);
    sum.AddBlock(PlutoPertSaturn, saturn);
    PlutoPertJupiterSaturn(sum, jupiter, saturn);

    // The orbit's longitude polynomial is empty, so no precession is in this place yet.
    const Polar b1950 = sum.Close(Orbit);
    const Ecliptic of_date = PrecessEclipticFromB1950({b1950.longitude, b1950.latitude}, t);
    return {of_date.longitude, of_date.latitude, b1950.distance};
}

Ecliptic PrecessEclipticFromB1950(const Ecliptic& position, double t) {
    constexpr double SeriesRadian = 57.2957795; // degrees
    constexpr double Hinge = 3.044;             // the longitude where the two ecliptics cross
    // B1950 is half a century before J2000, so this is 0 at B1950 and the rotation vanishes there.
    const double centuries = t + 0.5;
    // In radians: the ecliptic tilts by about 47 arcseconds a century.
    const Phasor tilt = PhasorOf(0.000228 * centuries);
    const double precession = (0.0243764 + 0.00000539 * centuries) * centuries;

    // Measured backwards from the crossing line, which becomes the x axis and stays in place while
    // the ecliptic tilts about it.
    const Phasor to_hinge = PhasorOf(Hinge - position.longitude / SeriesRadian);
    const Phasor latitude = PhasorOf(position.latitude / SeriesRadian);
    const double x = latitude.cos * to_hinge.cos;
    // AddAngle serves as a plane rotation: y and z stand in for the cosine and sine, though their
    // length need not be 1.
    const auto [y, z] = AddAngle({latitude.cos * to_hinge.sin, latitude.sin}, tilt);
    // Undoes the backward measure and adds the precession: at t = 0 a longitude of 100 on the
    // ecliptic becomes about 100.7. As atan2 reaches pi, the angle can fall just below 0 before
    // Frac, which has to wrap it upwards.
    return {360 * Frac((Hinge + precession - std::atan2(y, x)) / SeriesTurn),
            std::atan2(z, std::sqrt(x * x + y * y)) * SeriesRadian};
}

} // namespace lumvaro
