/*
 * Computes the Sun's geocentric place from the motion of the Earth. One sum, built on the Earth's
 * mean anomaly, takes the tables of four planets, then the monthly swing caused by the Moon, then
 * four slow changes of longitude. Closing it adds the mean orbit, whose latitude is zero, so the
 * latitude comes from the small perturbations alone.
 */
#include "engine/series/series.h"

namespace lumvaro {
namespace {

// Columns: own, perturber, power; {longitude cos, sin; radius cos, sin; latitude cos, sin}.
// clang-format off

// The Keplerian terms, and the perturbations by Venus.
constexpr TermRow SunPertVenus[] = {
    {1,  0, 0, {-0.22, 6892.76, -16707.37, -0.54,  0.00,  0.00}},
    {1,  0, 1, {-0.06,  -17.35,     42.04, -0.15,  0.00,  0.00}},
    {1,  0, 2, {-0.01,   -0.05,      0.13, -0.02,  0.00,  0.00}},
    {2,  0, 0, { 0.00,   71.98,   -139.57,  0.00,  0.00,  0.00}},
    {2,  0, 1, { 0.00,   -0.36,      0.70,  0.00,  0.00,  0.00}},
    {3,  0, 0, { 0.00,    1.04,     -1.75,  0.00,  0.00,  0.00}},
    {0, -1, 0, { 0.03,   -0.07,     -0.16, -0.07,  0.02, -0.02}},
    {1, -1, 0, { 2.35,   -4.23,     -4.75, -2.64,  0.00,  0.00}},
    {1, -2, 0, {-0.10,    0.06,      0.12,  0.20,  0.02,  0.00}},
    {2, -1, 0, {-0.06,   -0.03,      0.20, -0.01,  0.01, -0.09}},
    {2, -2, 0, {-4.70,    2.90,      8.28, 13.42,  0.01, -0.01}},
    {3, -2, 0, { 1.80,   -1.74,     -1.44, -1.57,  0.04, -0.06}},
    {3, -3, 0, {-0.67,    0.03,      0.11,  2.43,  0.01,  0.00}},
    {4, -2, 0, { 0.03,   -0.03,      0.10,  0.09,  0.01, -0.01}},
    {4, -3, 0, { 1.51,   -0.40,     -0.88, -3.36,  0.18, -0.10}},
    {4, -4, 0, {-0.19,   -0.09,     -0.38,  0.77,  0.00,  0.00}},
    {5, -3, 0, { 0.76,   -0.68,      0.30,  0.37,  0.01,  0.00}},
    {5, -4, 0, {-0.14,   -0.04,     -0.11,  0.43, -0.03,  0.00}},
    {5, -5, 0, {-0.05,   -0.07,     -0.31,  0.21,  0.00,  0.00}},
    {6, -4, 0, { 0.15,   -0.04,     -0.06, -0.21,  0.01,  0.00}},
    {6, -5, 0, {-0.03,   -0.03,     -0.09,  0.09, -0.01,  0.00}},
    {6, -6, 0, { 0.00,   -0.04,     -0.18,  0.02,  0.00,  0.00}},
    {7, -5, 0, {-0.12,   -0.03,     -0.08,  0.31, -0.02, -0.01}},
};
static_assert(std::size(SunPertVenus) == 23);

// The perturbations by Mars.
constexpr TermRow SunPertMars[] = {
    {1, -1, 0, {-0.22,  0.17, -0.21, -0.27, 0.00, 0.00}},
    {1, -2, 0, {-1.66,  0.62,  0.16,  0.28, 0.00, 0.00}},
    {2, -2, 0, { 1.96,  0.57, -1.32,  4.55, 0.00, 0.01}},
    {2, -3, 0, { 0.40,  0.15, -0.17,  0.46, 0.00, 0.00}},
    {2, -4, 0, { 0.53,  0.26,  0.09, -0.22, 0.00, 0.00}},
    {3, -3, 0, { 0.05,  0.12, -0.35,  0.15, 0.00, 0.00}},
    {3, -4, 0, {-0.13, -0.48,  1.06, -0.29, 0.01, 0.00}},
    {3, -5, 0, {-0.04, -0.20,  0.20, -0.04, 0.00, 0.00}},
    {4, -4, 0, { 0.00, -0.03,  0.10,  0.04, 0.00, 0.00}},
    {4, -5, 0, { 0.05, -0.07,  0.20,  0.14, 0.00, 0.00}},
    {4, -6, 0, {-0.10,  0.11, -0.23, -0.22, 0.00, 0.00}},
    {5, -7, 0, {-0.05,  0.00,  0.01, -0.14, 0.00, 0.00}},
    {5, -8, 0, { 0.05,  0.01, -0.02,  0.10, 0.00, 0.00}},
};
static_assert(std::size(SunPertMars) == 13);

// The perturbations by Jupiter.
constexpr TermRow SunPertJupiter[] = {
    {-1, -1, 0, { 0.01,  0.07,  0.18,  -0.02, 0.00, -0.02}},
    { 0, -1, 0, {-0.31,  2.58,  0.52,   0.34, 0.02,  0.00}},
    { 1, -1, 0, {-7.21, -0.06,  0.13, -16.27, 0.00, -0.02}},
    { 1, -2, 0, {-0.54, -1.52,  3.09,  -1.12, 0.01, -0.17}},
    { 1, -3, 0, {-0.03, -0.21,  0.38,  -0.06, 0.00, -0.02}},
    { 2, -1, 0, {-0.16,  0.05, -0.18,  -0.31, 0.01,  0.00}},
    { 2, -2, 0, { 0.14, -2.73,  9.23,   0.48, 0.00,  0.00}},
    { 2, -3, 0, { 0.07, -0.55,  1.83,   0.25, 0.01,  0.00}},
    { 2, -4, 0, { 0.02, -0.08,  0.25,   0.06, 0.00,  0.00}},
    { 3, -2, 0, { 0.01, -0.07,  0.16,   0.04, 0.00,  0.00}},
    { 3, -3, 0, {-0.16, -0.03,  0.08,  -0.64, 0.00,  0.00}},
    { 3, -4, 0, {-0.04, -0.01,  0.03,  -0.17, 0.00,  0.00}},
};
// The first row has a negative multiple of the Earth's anomaly. With the 7 in the Venus table, the
// sum has to cover multiples from -1 to 7.
static_assert(std::size(SunPertJupiter) == 12);

// The perturbations by Saturn.
constexpr TermRow SunPertSaturn[] = {
    {0, -1, 0, { 0.00,  0.32,  0.01,  0.00, 0.00,  0.00}},
    {1, -1, 0, {-0.08, -0.41,  0.97, -0.18, 0.00, -0.01}},
    {1, -2, 0, { 0.04,  0.10, -0.23,  0.10, 0.00,  0.00}},
    {2, -2, 0, { 0.04,  0.10, -0.35,  0.13, 0.00,  0.00}},
};
static_assert(std::size(SunPertSaturn) == 4);

// clang-format on

constexpr MeanOrbit Orbit = {
    .perihelion = 0.7859453,
    .longitude = {0, 6191.2, 1.1},
    .radius = {1.0001398, -0.0000007},
    .latitude = {},
    .radius_unit = 1e-6,
};

/// The Earth's swing about the barycentre that it shares with the Moon.
void SunPertMoon(TermSum& sum, double t) {
    // Four decimals of a turn are enough: an error of 0.0001, or 0.036 degrees, changes the 6.45
    // arcsecond term by about 0.004.
    const double elongation = MeanAngle({0.8274, 1236.8531}, t);
    const double moon_anomaly = MeanAngle({0.3749, 1325.5524}, t);
    const double latitude_argument = MeanAngle({0.2591, 1342.2278}, t);
    // At new moon the elongation is 0 and the Earth is on the far side of the barycentre, so the
    // Sun is 30.76 millionths of an AU further away. At first quarter its longitude is 6.45
    // arcseconds ahead.
    sum.AddTerm(elongation, {.lon_sin = 6.45, .rad_cos = 30.76});
    // With the Moon at perigee, this term and the next take 3.06 - 0.85 from the 30.76 at new
    // moon: a nearer Moon makes a smaller swing.
    sum.AddTerm(elongation - moon_anomaly, {.lon_sin = -0.42, .rad_cos = -3.06});
    sum.AddTerm(elongation + moon_anomaly, {.lon_sin = 0.18, .rad_cos = 0.85});
    sum.AddTerm(elongation - sum.Anomaly(), {.lon_sin = 0.17, .rad_cos = 0.57});
    sum.AddTerm(elongation + sum.Anomaly(), {.lon_sin = -0.06, .rad_cos = -0.58});
    // The Moon's orbit is inclined, so the swing also carries the Earth slightly out of the
    // ecliptic.
    sum.AddTerm(latitude_argument, {.lat_sin = 0.576});
}

} // namespace

Polar SunEcliptic(double t) {
    TermSum sum(t, EarthAnomaly);
    sum.AddBlock(SunPertVenus, MeanAngle({0.1387306, 162.5485917}, t));
    sum.AddBlock(SunPertMars, MeanAngle({0.0543250, 53.1666028}, t));
    sum.AddBlock(SunPertJupiter, MeanAngle({0.0551750, 8.4293972}, t));
    sum.AddBlock(SunPertSaturn, MeanAngle({0.8816500, 3.3938722}, t));
    SunPertMoon(sum, t);
    // Matches the change of the Sun's anomaly in MoonLongPeriodic: 6.40 at 0.6983 of a turn equals
    // -6.40 at about 0.1983, half a turn away. At 0.0561 turns a century the cycle lasts about
    // 1800 years.
    sum.AddLongPeriod(6.40, {0.6983, 0.0561});
    sum.AddLongPeriod(1.87, {0.5764, 0.4174});
    sum.AddLongPeriod(0.27, {0.4189, 0.3306});
    sum.AddLongPeriod(0.20, {0.3581, 2.4814});
    // At t = 0 anomaly and perihelion make 0.9931266 + 0.7859453 turns, a mean longitude of about
    // 280.5 degrees. The radius terms count in 1e-6 AU, not in 1e-5 as for Neptune and Pluto.
    return sum.Close(Orbit);
}

} // namespace lumvaro
