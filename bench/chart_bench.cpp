/*
 * Times one chart computation with speeds, using topocentric houses and one chart object reused
 * for each iteration.
 */
#include <benchmark/benchmark.h>

#include "engine/chart.h"

namespace lumvaro {
namespace {

/// The page's call, for a different day each time.
void PageChart(benchmark::State& state) {
    HouseSystem = hsTopocentric;
    TChartRec chart;
    chart.Selected = PointRange(ptSun, ptPluto) | PointRange(ptFirstCusp, ptNode);
    int day = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // 37 and 47000 share no factor, so 47000 iterations pass before a day comes up again.
        day = (day + 37) % 47000;
        chart.Birth = {1900, 1, day, 14.30, -5, 40.43, -74};
        ComputeChart(chart, DateSource::Birth, SpeedMode::WithSpeeds);
        benchmark::DoNotOptimize(chart);
    }
    state.SetLabel("target: about 60 us or less");
}
BENCHMARK(PageChart)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lumvaro
