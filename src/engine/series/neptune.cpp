/*
 * Sums Neptune's heliocentric place from tables of periodic terms. Each row names an angle by
 * multiples of Neptune's own mean anomaly and of one perturber's, and gives cosine and sine
 * coefficients for longitude, radius and latitude. One running sum takes the tables for Jupiter,
 * Saturn and Uranus, and closing it sets the total on the mean orbit.
 */
#include "engine/series/series.h"

namespace lumvaro {
namespace {

// Columns: own, perturber, power; {longitude cos, sin; radius cos, sin; latitude cos, sin}.
// clang-format off

// The perturbations by Jupiter.
constexpr TermRow NeptunePertJupiter[] = {
    {0, -1, 0, {  0.1,   0.1,  -3.0,    1.8, -0.3, -0.3}},
    {1,  0, 0, {  0.0,   0.0, -15.9,    9.0,  0.0,  0.0}},
    {1, -1, 0, {-17.6, -29.3, 416.1, -250.0,  0.0,  0.0}},
    {1, -2, 0, { -0.4,  -0.7,  10.4,   -6.2,  0.0,  0.0}},
    {2, -1, 0, { -0.2,  -0.4,   2.4,   -1.4,  0.4, -0.3}},
};
static_assert(std::size(NeptunePertJupiter) == 5);

// The perturbations by Saturn.
constexpr TermRow NeptunePertSaturn[] = {
    {0, -1, 0, {-0.1,   0.0,   0.2,  -1.8, -0.1, -0.5}},
    {1,  0, 0, { 0.0,   0.0,  -8.3, -10.4,  0.0,  0.0}},
    {1, -1, 0, {13.6, -12.7, 187.5, 201.1,  0.0,  0.0}},
    {1, -2, 0, { 0.4,  -0.4,   4.5,   4.5,  0.0,  0.0}},
    {2, -1, 0, { 0.4,  -0.1,   1.7,  -3.2,  0.2,  0.2}},
    {2, -2, 0, {-0.1,   0.0,  -0.2,   2.7,  0.0,  0.0}},
};
static_assert(std::size(NeptunePertSaturn) == 6);

// The Keplerian terms, and the perturbations by Uranus.
constexpr TermRow NeptunePertUranus[] = {
    {1,  0, 0, {32.3, 3549.5, -25880.2, 235.8, -6360.5, 374.0}},
    {1,  0, 1, {31.2,   34.4,   -251.4, 227.4,    34.9,  29.3}},
    {1,  0, 2, {-1.4,    3.9,    -28.6, -10.1,     0.0,  -0.9}},
    {2,  0, 0, { 6.1,   68.0,   -111.4,   2.0,   -54.7,   3.7}},
    {2,  0, 1, { 0.8,   -0.2,     -2.1,   2.0,    -0.2,   0.8}},
    {3,  0, 0, { 0.1,    1.0,     -0.7,   0.0,    -0.8,   0.1}},
    {0, -1, 0, {-0.1,   -0.3,     -3.6,   0.0,     0.0,   0.0}},
    {1,  0, 0, { 0.0,    0.0,      5.5,  -6.9,     0.1,   0.0}},
    {1, -1, 0, {-2.2,   -1.6,   -116.3, 163.6,     0.0,  -0.1}},
    {1, -2, 0, { 0.2,    0.1,     -1.2,   0.4,     0.0,  -0.1}},
    {2, -1, 0, { 4.2,   -1.1,     -4.4, -34.6,    -0.2,   0.1}},
    {2, -2, 0, { 8.6,   -2.9,    -33.4, -97.0,     0.2,   0.1}},
    {3, -1, 0, { 0.1,   -0.2,      2.1,  -1.2,     0.0,   0.1}},
    {3, -2, 0, {-4.6,    9.3,     38.2,  19.8,     0.1,   0.1}},
    {3, -3, 0, {-0.5,    1.7,     23.5,   7.0,     0.0,   0.0}},
    {4, -2, 0, { 0.2,    0.8,      3.3,  -1.5,    -0.2,  -0.1}},
    {4, -3, 0, { 0.9,    1.7,     17.9,  -9.1,    -0.1,   0.0}},
    {4, -4, 0, {-0.4,   -0.4,     -6.2,   4.8,     0.0,   0.0}},
    {5, -3, 0, {-1.6,   -0.5,     -2.2,   7.0,     0.0,   0.0}},
    {5, -4, 0, {-0.4,   -0.1,     -0.7,   5.5,     0.0,   0.0}},
    {5, -5, 0, { 0.2,    0.0,      0.0,  -3.5,     0.0,   0.0}},
    {6, -4, 0, {-0.3,    0.2,      2.1,   2.7,     0.0,   0.0}},
    {6, -5, 0, { 0.1,   -0.1,     -1.4,  -1.4,     0.0,   0.0}},
    {6, -6, 0, {-0.1,    0.1,      1.4,   0.7,     0.0,   0.0}},
};
static_assert(std::size(NeptunePertUranus) == 24);

// clang-format on

constexpr MeanOrbit Orbit = {
    .perihelion = 0.1254046,
    .longitude = {0, 4982.8, -21.3},
    .radius = {30.072984, 0.001234, 0.000003},
    .latitude = {54.77, 0.26, 0.06},
    .radius_unit = 1e-5,
};

} // namespace

Polar NeptuneEcliptic(double t) {
    TermSum sum(t, NeptuneAnomaly);
    // This angle belongs to the coefficients of its table. JupiterAnomaly differs from it by
    // 0.0001447 of a turn at t = 0, about 0.05 degrees, and is no substitute.
    sum.AddBlock(NeptunePertJupiter, MeanAngle({0.0563867, 8.4298907}, t));
    sum.AddBlock(NeptunePertSaturn, MeanAngle({0.8825086, 3.3957748}, t));
    // Twice Neptune's anomaly less this angle moves by only 0.0234 of a turn a century, so the row
    // {2, -1, 0} takes some 4300 years to repeat.
    sum.AddBlock(NeptunePertUranus, MeanAngle({0.3965358, 1.1902851}, t));
    // Anomaly and perihelion are in turns: at t = 0 they make 0.7214906 + 0.1254046, a mean
    // longitude of about 304.9 degrees before the periodic terms.
    return sum.Close(Orbit);
}

} // namespace lumvaro
