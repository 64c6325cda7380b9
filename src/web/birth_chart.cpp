#include "web/birth_chart.h"

#include <mutex>
#include <utility>

#include "engine/chart.h"
#include "engine/high_latitude.h"

namespace lumvaro {
namespace {

/// The engine's settings are process-wide, so this is held from writing them to the chart's end.
std::mutex ChartLock;

bool TryCompute(TChartRec& chart) {
    try {
        const double latitude = std::abs(BirthLatitude(chart.Birth));
        if (latitude > 90) return false;
        RequireInstant(InBirthZone(chart.Birth, BirthMomentUT(chart.Birth))); // for the date's text

        const std::lock_guard lock(ChartLock);
        HouseSystem = latitude > PolarLatitude ? hsEqualFromAscendant : hsTopocentric;
        TopocentricPositions = 0;
        ComputeChart(chart, DateSource::Birth, SpeedMode::WithSpeeds);
        return true;
    } catch (const ArithmeticError&) {
        return false;
    }
}

/// Tries each field alone in a birth that is otherwise harmless.
BirthField FieldToBlame(const TBirthRec& birth) {
    const std::pair<BirthField, TBirthRec> trials[] = {
        {BirthField::Day, {2000, 1, birth.Day}},
        {BirthField::Time, {2000, 1, 1, birth.Time}},
        {BirthField::Zone, {.Year = 2000, .Zone = birth.Zone}},
        {BirthField::Latitude, {.Year = 2000, .Latitude = birth.Latitude}},
        {BirthField::Longitude, {.Year = 2000, .Longitude = birth.Longitude}},
    };
    TChartRec trial;
    for (const auto& [field, alone] : trials) {
        trial.Birth = alone;
        if (!TryCompute(trial)) return field;
    }
    return BirthField::Year;
}

} // namespace

std::optional<BirthField> ComputeBirthChart(TChartRec& chart) {
    chart.Name = "No Name 1";
    chart.Selected = PointRange(ptSun, ptPluto) | PointRange(ptFirstCusp, ptNode);
    if (TryCompute(chart)) return std::nullopt;
    return FieldToBlame(chart.Birth);
}

} // namespace lumvaro
