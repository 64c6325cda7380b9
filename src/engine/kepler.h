// Uranus and Neptune on perturbed Keplerian orbits, for dates that their series do not reach
// (Meeus, Astronomical Formulae for Calculators). Degrees and AU; instants in ephemeris time.
#pragma once

#include "engine/calendar.h"
#include "engine/coordinates.h"

namespace lumvaro {

enum class KeplerPlanet { Uranus, Neptune };

/// The eccentric anomaly, to 1e-5 degrees. An `ArithmeticError` when the iteration does not
/// settle, which takes an `eccentricity` near 1 or above.
double SolveKepler(double mean_anomaly, double eccentricity);

/// The geometric geocentric longitude, 0 up to 720. `sun` is the Sun's geocentric position.
double KeplerGeocentric(KeplerPlanet planet, Instant instant, const Polar& sun);

} // namespace lumvaro
