#pragma once

#include "engine/chart_record.h"
#include "map/map_file.h"
#include "map/map_towns.h"

namespace lumvaro {

/// Draws the astrocartography picture of a computed chart onto `rect`, all four edges included: the
/// map, its towns, and each body's Asc/Dsc curve, MC line and IC line with their badges.
///
/// In `rise_set_mode` the lines are those of the bodies themselves; otherwise, those of the points
/// of the ecliptic at their longitudes.
void DrawMap(Canvas& canvas, const Rect& rect, const TMapFile& map, const MapTowns& towns,
             const TChartRec& chart, bool rise_set_mode);

} // namespace lumvaro
