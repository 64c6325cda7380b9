// The analytical series of Montenbruck and Pfleger, Astronomy on the Personal Computer.
//
// `t` is in Julian centuries from J2000.0, in ephemeris time. Unless said otherwise, results refer
// to the mean ecliptic and equinox of date, with the longitude from 0 up to 360 and the distance in
// AU. All are pure functions.
#pragma once

#include "engine/coordinates.h"
#include "engine/series/terms.h"

namespace lumvaro {

// The mean anomaly on which each body's own series is built. As a perturber in another series the
// same body has a slightly different one, fitted to that series.
inline constexpr MeanMotion MercuryAnomaly = {0.4855407, 415.2014314};
inline constexpr MeanMotion VenusAnomaly = {0.1400197, 162.5494552};
inline constexpr MeanMotion EarthAnomaly = {0.9931266, 99.9973604};
inline constexpr MeanMotion MarsAnomaly = {0.0538553, 53.1662736};
inline constexpr MeanMotion JupiterAnomaly = {0.0565314, 8.4302963};
inline constexpr MeanMotion SaturnAnomaly = {0.8829867, 3.3947688};
inline constexpr MeanMotion UranusAnomaly = {0.3967117, 1.1902849};
inline constexpr MeanMotion NeptuneAnomaly = {0.7214906, 0.6068526};
inline constexpr MeanMotion PlutoAnomaly = {0.0385795, 0.4026667};

/// Geocentric and geometric.
Polar SunEcliptic(double t);

/// Geocentric, with the distance in Earth radii.
Polar MoonEcliptic(double t);
/// The same on the true equator and equinox of date.
Polar MoonEquatorial(double t);

// Heliocentric.
Polar MercuryEcliptic(double t);
Polar VenusEcliptic(double t);
Polar MarsEcliptic(double t);
Polar JupiterEcliptic(double t);
Polar SaturnEcliptic(double t);
Polar UranusEcliptic(double t);
Polar NeptuneEcliptic(double t);
/// Fitted to 1890 to 2100; a century outside that it is half a degree off.
Polar PlutoEcliptic(double t);

/// From the ecliptic and equinox of B1950 to those of date.
Ecliptic PrecessEclipticFromB1950(const Ecliptic& position, double t);

} // namespace lumvaro
