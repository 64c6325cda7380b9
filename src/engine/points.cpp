/*
 * Keeps the fixed facts about the points in a table indexed by point, and derives two more values.
 * The formula point's period comes from the rows of the points in its formula, found through
 * FormulaPointSet. The slow point's longitude is a steady drift plus a yearly wave, both computed
 * from the calendar date.
 */
#include "engine/points.h"

#include <algorithm>
#include <cmath>

#include "engine/point_formula.h"

namespace lumvaro {
namespace {

constexpr TPointPeriod Row(double days, bool can_retrograde, std::uint8_t kind) {
    return {days * CenturiesPerDay, can_retrograde, kind};
}

constexpr TPointPeriod Cusp = Row(1, false, 2);

constexpr auto PointPeriodTable = std::to_array({
    Row(365.256366, false, 0),  // Sun
    Row(27.3216616, false, 0),  // Moon
    Row(365.256366, true, 0),   // Mercury
    Row(365.256366, true, 0),   // Venus
    Row(686.98, true, 0),       // Mars
    Row(4331.93616, true, 0),   // Jupiter
    Row(10755.693432, true, 0), // Saturn
    Row(30686.873182, true, 0), // Uranus
    Row(60191.632008, true, 0), // Neptune
    Row(90554.26752, true, 0),  // Pluto
    Row(18518.175, true, 1),    // 10
    Row(1680.15, true, 1),      // 11
    Row(1592.49, true, 1),      // 12
    Row(1683.8025, true, 1),    // 13
    Row(1325.8575, true, 1),    // 14
    Row(365, false, 1),         // prenatal eclipse
    Row(365, false, 3),         // postnatal eclipse
    Row(365, false, 3),         // prenatal lunation
    // clang-format off
    Cusp, Cusp, Cusp, Cusp, Cusp, Cusp, Cusp, Cusp, Cusp, Cusp, Cusp, Cusp,
    // clang-format on
    Row(6570, true, 3),   // node
    Row(6570, true, 3),   // south node
    Row(3285, false, 3),  // perigee
    Row(3285, false, 3),  // apogee
    Row(3285, true, 3),   // formula point
    Row(1, false, 5),     // Part of Fortune
    Row(1, false, 5),     // part of Mars and Saturn
    Row(182500, true, 4), // slow point
    Row(1, false, 3),     // East Point
    Row(1, false, 3),     // Vertex
});
// This checks the number of rows, not their order: two swapped rows still compile and give each
// point the other's period.
static_assert(PointPeriodTable.size() == PointCount);

} // namespace

PointSet DefaultPointSet() {
    return PointRange(ptSun, ptPluto) | PointRange(ptPrenatalEclipse, ptVertex);
}

TPointPeriod PointPeriod(TPointIndex index) {
    if (index != ptFormula) return PointPeriodTable.at(index);

    // Starts above every period in the table, so that the loop can take the smallest. Sun, Moon
    // and Mercury give the Moon's 27.3216616 days, and true for retrograde motion because of
    // Mercury.
    TPointPeriod period = Row(365000, false, PointPeriodTable[ptFormula].Kind);
    const PointSet used = FormulaPointSet(DefaultLotFormula);
    for (TPointIndex point = 0; point < PointCount; ++point) {
        if (!used[point]) continue;
        period.Period = std::min(period.Period, PointPeriodTable[point].Period);
        period.CanRetrograde |= PointPeriodTable[point].CanRetrograde;
    }
    return period;
}

double SlowPointLongitude(Instant instant) {
    const CalendarDate date = CenturiesToDate(instant);
    const double months = date.month - 1 + date.day / 30.5;
    // In degrees: 0.0384 for each month since 1900, or about 0.46 a year.
    const double drift = 0.0384 * (12 * (date.year - 1900) + months);
    // A month adds 0.523 radians, about a twelfth of a turn, and the phase slips by one month in
    // 65 years.
    const double yearly_wave = 0.35 * std::sin(0.523 * (months + 3.23 - (date.year - 2009) / 65.0));
    // For 1 January 2000 this is 171.36 + 46.08 + 0.34, or about 217.78.
    return 180 - 8.64 + drift + yearly_wave;
}

} // namespace lumvaro
