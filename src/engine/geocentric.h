#pragma once

#include "engine/coordinates.h"

namespace lumvaro {

/// In their order from the Sun. Not a `TPointIndex`.
enum class Planet { Sun, Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

enum class Reduction { Geometric, LightTime, LightTimeAndAberration };

/// In AU, on the mean ecliptic of date.
struct GeocentricState {
    Vector heliocentric; // the body from the Sun
    Vector sun;          // the Sun from the Earth
    Vector position;     // the body from the Earth, reduced
    double distance;     // the same, geometric
    Vector velocity;     // geocentric, a day
};

/// From a body's heliocentric position and the Sun's geocentric one at `t`, in centuries from
/// J2000.0 (Montenbruck and Pfleger, Astronomy on the Personal Computer).
/// For the Sun itself `body` is all zeros; for the Earth the position comes out as zeros.
GeocentricState GeocentricPosition(double t, const Polar& body, const Polar& sun, Planet planet,
                                   Reduction reduction);

} // namespace lumvaro
