// The engine's front door: fill in a `TChartRec`, choose the settings, call `ComputeChart`.
#pragma once

#include <cstdint>

#include "core/arithmetic.h"
#include "engine/chart_record.h"
#include "engine/settings.h"

namespace lumvaro {

/// 40 seconds, in centuries.
inline constexpr double SpeedStep = 1.2675235125e-08;

enum class DateSource : std::uint8_t {
    Birth,  // `MomentUT` is computed from `Birth`
    Moment, // the date and time of `Birth` are rewritten from `MomentUT`
};

enum class SpeedMode : std::uint8_t {
    PositionsOnly,
    WithSpeeds, // `Speed` and the 40-second arrays too; any further value computes nothing
};

/// Computes the selected points; what cannot be computed holds `NoValue`. The Sun, the Moon, the
/// nodes and the apsides come whether selected or not, and so does what a selected point needs.
///
/// An instant or an angle beyond the arithmetic's range is an `ArithmeticError`. No NaN and no
/// infinity is ever left in the record.
void ComputeChart(TChartRec& chart, DateSource date_source, SpeedMode speed_mode);

/// One pass of `ComputeChart`, at `MomentUT`. Passes run one at a time.
void ChartCore(TChartRec& chart);

} // namespace lumvaro
