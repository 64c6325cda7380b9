// Solar eclipses, by `EclipseSearchMode`, `EclipseMinPercent` and `EclipseKinds`.
#pragma once

#include "engine/earth.h"
#include "engine/lunations.h"

namespace lumvaro {

/// Whether `new_moon`, in UT and good to minutes, is an eclipse. Only `emAtPlace` needs `place`.
bool IsSolarEclipse(Instant new_moon, const Place& place);

/// Both members of a side are `NoValue` when there is none within the search's reach: 5000
/// lunations for `emAtPlace`, 200 for `emAnywhere`.
struct NearestEclipses {
    NewMoon prenatal;
    NewMoon postnatal;
};

/// The last eclipse at or before `instant`, in UT, and the first at or after it.
NearestEclipses FindPrenatalPostnatalEclipses(Instant instant, const Place& place);

} // namespace lumvaro
