/*
 * Turns a body's heliocentric position and the Sun's geocentric one into the body's place and
 * velocity as seen from the Earth. Short series give the daily rates, `MotionOf` converts position
 * and rates to rectangular vectors, and `GeocentricPosition` adds the two motions. The velocities
 * then serve to move the body back over the time its light needs.
 */
#include "engine/geocentric.h"

#include "engine/angles.h"
#include "engine/series/series.h"
#include "engine/series/terms.h"

namespace lumvaro {
namespace {

// The Earth's mean 172.00 thus stands for 0.0172 radians a day, just under one degree.
constexpr double RateUnit = 1e-4;
// About 499 seconds for one AU.
constexpr double LightDaysPerAu = 0.00578;

/// In units of `RateUnit` radians, or AU, a day.
struct Rates {
    // The tables below fill these by position: longitude, radius, latitude. This differs from the
    // order in `Polar`.
    double longitude;
    double radius;
    double latitude;
};

/// Good enough for the few hours that light takes.
Rates HeliocentricRates(Planet planet, double t) {
    // `m[k]` holds the cosine and sine of k times the mean anomaly, for k up to 4; a table must
    // not use a higher multiple.
    const auto multiples_of = [t](MeanMotion anomaly) {
        return Harmonics(PhasorOf(MeanAngle(anomaly, t)), 4);
    };
    switch (planet) {
        case Planet::Mercury: {
            const Harmonics m = multiples_of(MercuryAnomaly);
            return {714.00 + 292.66 * m[1].cos + 71.96 * m[2].cos + 18.16 * m[3].cos +
                        4.61 * m[4].cos + 3.81 * m[2].sin + 2.43 * m[3].sin + 1.08 * m[4].sin,
                    55.94 * m[1].sin + 11.36 * m[2].sin + 2.60 * m[3].sin,
                    73.40 * m[1].cos + 29.82 * m[2].cos + 10.22 * m[3].cos + 3.28 * m[4].cos -
                        40.44 * m[1].sin - 16.55 * m[2].sin - 5.56 * m[3].sin - 1.72 * m[4].sin};
        }
        case Planet::Venus: {
            const Harmonics m = multiples_of(VenusAnomaly);
            return {280.00 + 3.79 * m[1].cos, 1.37 * m[1].sin, 9.54 * m[1].cos - 13.57 * m[1].sin};
        }
        case Planet::Earth: {
            const Harmonics m = multiples_of(EarthAnomaly);
            // The latitude rate is 0 because the Earth's orbit defines the ecliptic.
            return {172.00 + 5.75 * m[1].sin, 2.87 * m[1].cos, 0};
        }
        case Planet::Mars: {
            const Harmonics m = multiples_of(MarsAnomaly);
            return {91.50 + 17.07 * m[1].cos + 2.03 * m[2].cos, 12.98 * m[1].sin + 1.21 * m[2].cos,
                    0.83 * m[1].cos + 2.80 * m[1].sin};
        }
        case Planet::Jupiter: {
            const Harmonics m = multiples_of(JupiterAnomaly);
            return {14.50 + 1.41 * m[1].cos, 3.66 * m[1].sin, 0.33 * m[1].sin};
        }
        case Planet::Saturn: {
            const Harmonics m = multiples_of(SaturnAnomaly);
            return {5.84 + 0.65 * m[1].cos, 3.09 * m[1].sin, 0.24 * m[1].cos};
        }
        case Planet::Uranus: {
            const Harmonics m = multiples_of(UranusAnomaly);
            return {2.05 + 0.19 * m[1].cos, 1.86 * m[1].sin, -0.03 * m[1].sin};
        }
        case Planet::Neptune: {
            const Harmonics m = multiples_of(NeptuneAnomaly);
            return {1.04 + 0.02 * m[1].cos, 0.27 * m[1].sin, 0.03 * m[1].sin};
        }
        case Planet::Pluto: {
            const Harmonics m = multiples_of(PlutoAnomaly);
            return {0.69 + 0.34 * m[1].cos + 0.12 * m[2].cos + 0.05 * m[3].cos,
                    6.66 * m[1].sin + 1.64 * m[2].sin,
                    -0.08 * m[1].cos - 0.17 * m[1].sin - 0.09 * m[2].sin};
        }
        // The Sun is at rest in its own frame, so it falls through to zero rates.
        case Planet::Sun: break;
    }
    return {};
}

struct Motion {
    Vector position;
    Vector velocity; // AU a day
};

// Differentiates the spherical position. `eastward` already contains the cosine of the latitude,
// so a longitude rate shrinks correctly towards the poles. At longitude and latitude 0 and
// distance 1, a longitude rate of 172 gives 0.0172 AU a day along y.
Motion MotionOf(const Polar& position, const Rates& rates) {
    const Phasor l = PhasorOf(position.longitude * RadiansPerDegree);
    const Phasor b = PhasorOf(position.latitude * RadiansPerDegree);
    const Vector outward = {l.cos * b.cos, l.sin * b.cos, b.sin};
    const Vector eastward = {-l.sin * b.cos, l.cos * b.cos, 0};
    const Vector northward = {-l.cos * b.sin, -l.sin * b.sin, b.cos};
    const Vector sideways = rates.longitude * eastward + rates.latitude * northward;
    return {position.distance * outward,
            RateUnit * (rates.radius * outward + position.distance * sideways)};
}

} // namespace

GeocentricState GeocentricPosition(double t, const Polar& body, const Polar& sun, Planet planet,
                                   Reduction reduction) {
    // The Sun goes round the Earth as fast as the Earth goes round the Sun.
    const Motion of_sun = MotionOf(sun, HeliocentricRates(Planet::Earth, t));
    const Motion of_body = MotionOf(body, HeliocentricRates(planet, t));
    const Vector velocity = of_body.velocity + of_sun.velocity;

    // The Earth gets an exact zero instead of the rounding residue of two opposite vectors. Its
    // distance and light time are then 0 as well, so no reduction moves it.
    Vector position = planet == Planet::Earth ? Vector{} : of_body.position + of_sun.position;
    // Must be taken before the reduction, because the returned distance is the geometric one.
    const double distance = std::sqrt(Dot(position, position));
    const double light_time = LightDaysPerAu * distance;
    // Moves the body back along its own orbit only. At 2 AU the light time is 0.01156 days.
    if (reduction == Reduction::LightTime) position = position + -light_time * of_body.velocity;
    // Using the geocentric velocity includes the Earth's own motion, which adds the aberration.
    if (reduction == Reduction::LightTimeAndAberration) {
        position = position + -light_time * velocity;
    }
    return {of_body.position, of_sun.position, position, distance, velocity};
}

} // namespace lumvaro
