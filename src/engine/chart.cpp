/*
 * Computes a chart by running `ChartCore` on the record, once for the wanted instant and, if
 * speeds are asked for, once before that for an instant `SpeedStep` later. The later positions are
 * kept in the `40s` fields, and the speeds come from comparing the two. The instant is taken from
 * the birth data or from `MomentUT`; in the latter case the birth date and time are rewritten to
 * match.
 */
#include "engine/chart.h"

#include "engine/angles.h"

namespace lumvaro {
namespace {

void ComputeAt(TChartRec& chart, Instant instant, DateSource date_source) {
    // Throws before this pass has changed anything in the record.
    RequireInstant(instant);
    chart.MomentUT = instant;
    if (date_source == DateSource::Moment) {
        const CalendarDate local = CenturiesToDate(InBirthZone(chart.Birth, instant));
        chart.Birth.Year = local.year;
        chart.Birth.Month = local.month;
        chart.Birth.Day = local.day;
        chart.Birth.Time = local.hour_packed;
    }
    ChartCore(chart);
}

void KeepLaterValues(TChartRec& chart, const ChartPositions& later) {
    chart.Lon40s = later.Lon;
    chart.SidLon40s = later.SidLon;
    chart.DracLon40s = later.DracLon;
    chart.DeclLon40s = later.DeclLon;
    chart.Decl40s = later.Decl;
    chart.Phase40s = later.Phase;
}

void ComputeSpeeds(TChartRec& chart) {
    for (TPointIndex body = 0; body < BodyCount; ++body) {
        if (!chart.Selected[body]) continue;
        // The signed difference handles a body that crosses 0: from 359.9 to 0.1 is 0.2. The
        // factors turn degrees per step into degrees per day, negative for backward motion.
        chart.Speed[body] =
            SignedArcDiff(chart.Lon[body], chart.Lon40s[body]) * CenturiesPerDay / SpeedStep;
    }
}

} // namespace

void ComputeChart(TChartRec& chart, DateSource date_source, SpeedMode speed_mode) {
    const bool with_speeds = speed_mode == SpeedMode::WithSpeeds;
    if (!with_speeds && speed_mode != SpeedMode::PositionsOnly) return;
    // Fixed before the passes, because each of them overwrites `MomentUT`.
    const Instant instant =
        date_source == DateSource::Moment ? chart.MomentUT : BirthMomentUT(chart.Birth);

    // The later pass goes first, so that the record is left with the instant itself.
    if (with_speeds) ComputeAt(chart, instant + SpeedStep, date_source);
    // Must come before the second pass replaces the positions. Without speeds, default values
    // clear what an earlier run left.
    KeepLaterValues(chart, with_speeds ? chart : ChartPositions());
    ComputeAt(chart, instant, date_source);
    if (with_speeds) ComputeSpeeds(chart);
}

} // namespace lumvaro
