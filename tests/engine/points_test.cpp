/*
 * Checks the points that are computed by rule instead of from an orbit, and the ayanamsa. A
 * formula is a byte string that EvalFormula works out from a table of longitudes and a moment,
 * while FormulaPointSet tells which points it refers to. The remaining cases compare periods and
 * longitudes with fixed figures.
 */
#include <gtest/gtest.h>

#include "engine/ayanamsa.h"
#include "engine/chart.h"
#include "engine/point_formula.h"
#include "support/scoped_setting.h"

namespace lumvaro {
namespace {

using namespace std::string_literals;

TEST(PointFormula, AddsPointsAnglesAndRates) {
    PointValues longitudes = Unknown<PointValues>;
    longitudes[ptSun] = 300;
    longitudes[ptMoon] = 100;
    longitudes[ptMercury] = 20;
    // The s suffix keeps the zero bytes; as a plain C string, a formula that starts with one would
    // arrive empty. In the sets, bit n stands for point n: the last case needs points 1 and 3, and
    // point 3 has no longitude, so the result is NoValue.
    const std::tuple<std::string, double, PointSet> cases[] = {
        {std::string(DefaultLotFormula), 20, 0b111}, {"\0\372\3761.30\376"s, 301.5, 0b1},
        {"\0\373\3761,30\376\2"s, 278.5, 0b101},     {"\1\3750.0036\375", 100.1, 0b10},
        {"\1\376 \3x\376\177", 100, 0b10},           {"\1\3", NoValue, 0b1010},
    };
    for (const auto& [formula, longitude, points] : cases) {
        EXPECT_NEAR(EvalFormula(formula, longitudes, DateToCenturies(2010, 1, 1, 0)), longitude,
                    1e-4);
        EXPECT_EQ(FormulaPointSet(formula), points);
    }
}

TEST(Points, TheFormulaPointMovesLikeItsFastestPoint) {
    // 27.3216616 days is the Moon's sidereal month.
    EXPECT_DOUBLE_EQ(PointPeriod(ptFormula).Period, 27.3216616 * CenturiesPerDay);
    EXPECT_TRUE(PointPeriod(ptFormula).CanRetrograde);
    EXPECT_DOUBLE_EQ(PointPeriod(ptSlowPoint).Period, 182500 * CenturiesPerDay);
}

// The sine takes radians, so the sum is 171.36 + 50.2461 + 0.3256 = 221.9317.
TEST(Points, SlowPoint) {
    // 171.36 + 0.0384 * 1308.4918 + 0.35 * sin(0.523 * 3.7218)
    EXPECT_NEAR(SlowPointLongitude(DateToCenturies(2009, 1, 15, 12)), 221.9317, 1e-4);
}

TEST(Ayanamsa, MeetsItsAnchorsAndStandsStillBeyondThem) {
    // Years -1500 and -3000 share one offset, as do 3500 and 9000: outside the range of its
    // anchors a column holds its end value.
    for (const auto& [column, year, offset] : {std::tuple(1, 2000, 23.8571F),
                                               {0, -1500, -23.7827F},
                                               {0, -3000, -23.7827F},
                                               {17, 3500, 47.874F},
                                               {17, 9000, 47.874F}}) {
        const ScopedSetting zodiac(AyanamsaColumn, column);
        EXPECT_FLOAT_EQ(static_cast<float>(Ayanamsa(DateToCenturies(year, 1, 1, 0))), offset);
    }
    EXPECT_NEAR(Ayanamsa(DateToCenturies(1956, 3, 21, 0)), 23.25, 0.01) << "23°15' by decree";
}

} // namespace
} // namespace lumvaro
