// Angles derived from positions that a chart already holds, in degrees from 0 up to 360.
#pragma once

#include "engine/chart_record.h"

namespace lumvaro {

/// The synodic phase of `ptMoon` to `ptPluto`: 0 at new moon, an inner planet's inferior
/// conjunction and an outer planet's opposition. `NoValue` when the chart lacks what it takes.
double PhaseAngle(const ChartPositions& chart, TPointIndex body);

/// Fills `Phase`. The Sun's is 0.
void ComputePhaseAngles(ChartPositions& chart);

/// The longitude of the ecliptic's point with this declination, in the half of the sky that holds
/// `right_ascension`. A declination beyond the obliquity is mirrored there; 0 when even that fails.
double DeclinationLongitude(double declination, double right_ascension, Instant instant);

} // namespace lumvaro
