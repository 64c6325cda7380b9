// How the Earth is turned and tilted at an instant.
#pragma once

#include "engine/calendar.h"

namespace lumvaro {

/// A place on the Earth in decimal degrees, north and east positive.
struct Place {
    double latitude;
    double longitude;
};

/// Local sidereal time in hours, 0 up to 24.
/// `instant` is in UT; `longitude` in degrees, east positive.
double LocalSiderealTime(Instant instant, double longitude);

/// The right ascension of the Midheaven (RAMC): `LocalSiderealTime` in degrees.
inline double SiderealAngle(Instant instant, double longitude) {
    return 15 * LocalSiderealTime(instant, longitude);
}

/// The obliquity of the ecliptic in degrees, with the main term of nutation.
double TrueObliquity(Instant instant);

} // namespace lumvaro
