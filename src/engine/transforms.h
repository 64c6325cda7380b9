// Changes of frame. Longitudes and right ascensions come out from 0 up to 360.
// `t` is in Julian centuries from J2000.0, in ephemeris time.
#pragma once

#include "engine/coordinates.h"
#include "engine/earth.h"

namespace lumvaro {

Vector PolarToRect(const Polar& position);

/// A vector along the pole, or of length 0, has longitude 0.
Polar RectToPolar(const Vector& position);

/// From the mean ecliptic of date to the mean equator of date (IAU 1976 obliquity).
Vector EclToEquRect(double t, const Vector& ecliptic);

/// From the mean equator of date to the true one, by the five largest terms of nutation
/// (Montenbruck and Pfleger, Astronomy on the Personal Computer).
Vector NutateEquatorial(double t, const Vector& equatorial);

/// Both of the above: from the mean ecliptic of date to the true equator of date.
Polar ToTrueEquator(double t, const Vector& ecliptic);

/// Between the true ecliptic and the true equator of date.
Equatorial EclToEqu(const Ecliptic& position, Instant instant);
Ecliptic EquatorialToEcliptic(const Equatorial& position, Instant instant);

/// A geocentric ecliptic position as seen from `observer` on a spherical Earth
/// (Meeus, Astronomical Algorithms). `instant` is in UT.
Ecliptic TopocentricCorrection(const Polar& body, const Place& observer, Instant instant);

} // namespace lumvaro
