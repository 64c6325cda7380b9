// The chart that the page draws. Safe on any thread: charts are computed one at a time.
#pragma once

#include <optional>

#include "engine/chart_record.h"

namespace lumvaro {

enum class BirthField { Year, Day, Time, Zone, Latitude, Longitude };

/// Computes the bodies, the cusps and the node from `chart.Birth`. Where no chart can be made from
/// that, gives the field that is to blame.
std::optional<BirthField> ComputeBirthChart(TChartRec& chart);

} // namespace lumvaro
