/*
 * Turns a UT instant into the places of the Sun, the Moon and the planets. Each function converts
 * to ephemeris time and evaluates a series there; the Sun and the planets are then reduced to the
 * Earth's centre, while the Moon's series is geocentric already. All pass through the true
 * equator, from which the ecliptic coordinates are derived. The Sun has to be computed first,
 * since a planet's reduction needs its geometric place.
 */
#include "engine/positions.h"

#include "engine/angles.h"
#include "engine/geocentric.h"
#include "engine/kepler.h"
#include "engine/series/series.h"
#include "engine/settings.h"
#include "engine/transforms.h"

namespace lumvaro {
namespace {

constexpr double AuPerEarthRadius = 4.26346e-05;
// An instant counts centuries from 1900, so it is 1 at J2000, where the series expect 0.
constexpr Instant J2000 = 1;
constexpr Instant KeplerOrbitsBefore = -3; // the last days of 1599

struct PlanetSeries {
    Planet planet;
    Polar (*heliocentric)(double t);
};

// By `TPointIndex`, from `ptMercury` on.
constexpr std::array<PlanetSeries, 8> Planets = {{
    {Planet::Mercury, MercuryEcliptic},
    {Planet::Venus, VenusEcliptic},
    {Planet::Mars, MarsEcliptic},
    {Planet::Jupiter, JupiterEcliptic},
    {Planet::Saturn, SaturnEcliptic},
    {Planet::Uranus, UranusEcliptic},
    {Planet::Neptune, NeptuneEcliptic},
    {Planet::Pluto, PlutoEcliptic},
}};

ApparentPlace FromTrueEquator(const Polar& position, Instant ephemeris_time) {
    const Equatorial equatorial = {position.longitude, position.latitude};
    return {EquatorialToEcliptic(equatorial, ephemeris_time), equatorial, position.distance};
}

ApparentPlace FromHeliocentric(Planet planet, const Polar& body, const Polar& sun,
                               Instant ephemeris_time) {
    const double t = ephemeris_time - J2000;
    const Reduction reduction =
        ApparentMode == 0 ? Reduction::Geometric : Reduction::LightTimeAndAberration;
    const Vector geocentric = GeocentricPosition(t, body, sun, planet, reduction).position;
    return FromTrueEquator(ToTrueEquator(t, geocentric), ephemeris_time);
}

} // namespace

SunPlace SunPosition(Instant instant) {
    const Instant ephemeris_time = ApplyDeltaT(instant);
    const Polar geometric = SunEcliptic(ephemeris_time - J2000);
    // The Sun takes the planets' path as a body at the origin of the heliocentric system.
    SunPlace sun = {FromHeliocentric(Planet::Sun, {}, geometric, ephemeris_time), geometric};
    sun.distance = geometric.distance;
    return sun;
}

MoonPlace MoonPosition(Instant instant) {
    const Instant ephemeris_time = ApplyDeltaT(instant);
    Polar equatorial = MoonEquatorial(ephemeris_time - J2000);
    equatorial.distance *= AuPerEarthRadius;
    // The mean perigee in degrees, 334.329555 at 1900. At J2000 the apogee is 4583.364585 before
    // reduction and 263.364585 after it.
    const double perigee = 334.329555 + 4069.03503 * ephemeris_time;
    return {FromTrueEquator(equatorial, ephemeris_time), ModReal(360, perigee + 180)};
}

PlanetPlace PlanetPosition(TPointIndex body, Instant instant, const SunPlace& sun) {
    // Row 0 is Mercury, so the Sun or the Moon would give a negative row, for which at throws.
    const auto [planet, series] = Planets.at(body - ptMercury);
    const Instant ephemeris_time = ApplyDeltaT(instant);
    const Polar heliocentric = series(ephemeris_time - J2000);
    PlanetPlace place = {FromHeliocentric(planet, heliocentric, sun.geometric, ephemeris_time),
                         heliocentric};

    if (ephemeris_time < KeplerOrbitsBefore && (body == ptUranus || body == ptNeptune)) {
        const auto outer = body == ptUranus ? KeplerPlanet::Uranus : KeplerPlanet::Neptune;
        // Only the ecliptic longitude is replaced; the other coordinates and the distance remain
        // those of the series.
        place.longitude = KeplerGeocentric(outer, ephemeris_time, sun.OnEcliptic());
    }
    return place;
}

} // namespace lumvaro
