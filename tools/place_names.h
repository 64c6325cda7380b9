// The names under which the atlas and the map list places.
#pragma once

#include <vector>

#include "geonames.h"

namespace lumvaro {

/// Gives towns, countries and states the names that an English page's visitor looks for, and drops
/// a town that would be taken for another. A correction that matches no town is an `Error`.
void CorrectNames(std::vector<GeoTown>& towns);

} // namespace lumvaro
