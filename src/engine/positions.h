// The places of the ten bodies at an instant in UT: geocentric, on the true ecliptic and equator of
// date, and with light time and aberration unless `ApparentMode` is 0. Degrees and AU.
#pragma once

#include "engine/coordinates.h"
#include "engine/points.h"

namespace lumvaro {

struct ApparentPlace : Ecliptic, Equatorial {
    double distance;

    Polar OnEcliptic() const { return {longitude, latitude, distance}; }
};

struct SunPlace : ApparentPlace {
    Polar geometric; // as `SunEcliptic` gives it
};

struct MoonPlace : ApparentPlace {
    double apogee; // the mean one's longitude
};

struct PlanetPlace : ApparentPlace {
    Polar heliocentric;
};

SunPlace SunPosition(Instant instant);

/// The Moon is too near for light time and aberration to matter.
MoonPlace MoonPosition(Instant instant);

/// `body` is `ptMercury` to `ptPluto`, and `sun` the `SunPosition` of the same instant.
/// Before 1600 the longitude of Uranus and Neptune is `KeplerGeocentric`'s, which is not reduced.
PlanetPlace PlanetPosition(TPointIndex body, Instant instant, const SunPlace& sun);

} // namespace lumvaro
