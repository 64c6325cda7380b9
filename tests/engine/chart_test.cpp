/*
 * Builds whole charts from birth records and compares their rows with known positions, with values
 * worked out from other rows, or with NoValue. ChartOf() serves the tests that start from a birth;
 * those that start from a moment set MomentUT on an existing chart and call ComputeChart() again.
 * Settings are global, so a test changes them through ScopedSetting before it computes the chart
 * they should affect.
 */
#include "engine/chart.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/angles.h"
#include "engine/houses.h"
#include "support/reference.h"
#include "support/scoped_setting.h"

namespace lumvaro {
namespace {

// Time, zone and coordinates are packed, with minutes after the point: 14.30 is half past two and
// 40.45 is 40.75 degrees. West is negative.
constexpr TBirthRec NewYork = {1970, 1, 5, 14.30, -5, 40.45, -74};

TEST(Chart, HoldsWhatWasSelectedAndNoMore) {
    const PointSet selected = PointRange(ptSun, ptPluto) | PointRange(ptFirstCusp, ptNode);
    // Points 10 to 14 are asked for too but must be dropped from Selected.
    const TChartRec chart = ChartOf(NewYork, selected | PointRange(10, 14));
    EXPECT_EQ(chart.Selected, selected);
    for (TPointIndex point = 0; point < PointCount; ++point) {
        const bool expected = selected[point] || (point >= ptSouthNode && point <= ptApogee);
        for (const auto* values :
             {&chart.Lon, &chart.Lon40s, &chart.SidLon, &chart.SidLon40s, &chart.DracLon,
              &chart.DracLon40s, &chart.DeclLon, &chart.DeclLon40s}) {
            EXPECT_EQ(Known((*values)[point]), expected) << point;
        }
    }
    EXPECT_NEAR(chart.Lon[ptFirstCusp], 75.8088, 0.01);
    EXPECT_NEAR(chart.Decl[ptFirstCusp], 22.69, 0.01);
    EXPECT_NEAR(chart.Altitude[ptSun], 17.86, 0.02);
    EXPECT_NEAR(chart.Mundane[ptSun], 221.7, 0.5);
    EXPECT_NEAR(chart.Dist[ptSun], 0.9833, 0.0001);
    EXPECT_NEAR(chart.Lon[ptSun] - chart.SidLon[ptSun], 23.44, 0.01);
    EXPECT_EQ(chart.DracLon[ptNode], 0);
    // Draconic longitude counts from the node: 285 - 344 = -59, which is 301 on the circle.
    EXPECT_NEAR(chart.DracLon[ptSun], 301, 1.5) << "the Sun is at 285 degrees, the node at 344";
    EXPECT_EQ(chart.HelioLon[ptLastCusp], 330);
    EXPECT_LT(ArcDistance(chart.HelioLon[ptNode] - chart.HelioLon[ptJupiter]), 30) << "barycentre";
    // ChartValue() is stricter than the arrays: a cusp's heliocentric longitude gives NoValue
    // here, even though HelioLon holds 330 in the last cusp's row.
    for (const auto& [kind, point] : {std::pair(vkHelioLon, ptFirstCusp),
                                      {vkHelioLat, ptSun},
                                      {vkDecl, ptFirstCusp},
                                      {vkLon, 40},
                                      {TValueKind{11}, ptSun}}) {
        EXPECT_EQ(ChartValue(chart, kind, point), NoValue) << kind;
    }
}

TEST(Chart, HoldsTheEastPointAndTheVertexInTheirRows) {
    // By hand, from a sidereal time of 323.47 degrees.
    const TChartRec chart = ChartOf(NewYork, PointRange(ptEastPoint, ptVertex));
    EXPECT_NEAR(chart.Lon[ptEastPoint], 55.80, 0.05);
    EXPECT_NEAR(chart.Lon[ptVertex], 218.57, 0.05);
}

TEST(Chart, ReadsTheMinutesOfTheZoneAndThePlace) {
    const TBirthRec delhi = {2000, 1, 1, 17.30, 5.30, 28.39, 77.1330};
    // 17:30 less the zone's 5:30 is 12:00, exactly one century of 36525 days after the epoch.
    EXPECT_NEAR(ChartOf(delhi).MomentUT, 1, CenturiesPerSecond) << "noon at Greenwich";
    EXPECT_NEAR(BirthPlace(delhi).latitude, 28.65, 1e-9);
    EXPECT_NEAR(BirthPlace(delhi).longitude, 77.225, 1e-9);
}

TEST(Chart, SpeedsKeepTheirSignAcrossZeroAndWhenRetrograde) {
    // Steps of 30 seconds over the equinox of 2000, so that one pair of passes straddles it.
    TChartRec chart = ChartOf({2000, 3, 20, 7.25});
    bool straddled = false;
    for (int step = 0; step < 40; ++step) {
        chart.MomentUT += 30 * CenturiesPerSecond;
        ComputeChart(chart, DateSource::Moment, SpeedMode::WithSpeeds);
        // The second pass is the later one, so a smaller longitude means the Sun went from just
        // under 360 to just over 0 between the two. A plain difference would then give a speed
        // with the wrong sign.
        straddled |= chart.Lon40s[ptSun] < chart.Lon[ptSun];
        EXPECT_NEAR(chart.Speed[ptSun], 0.993, 0.001);
    }
    EXPECT_TRUE(straddled);
    EXPECT_NEAR(ChartOf({2003, 8, 28, 18}).Speed[ptMars], -0.267, 0.002);
}

TEST(Chart, ModesOfDateAndSpeed) {
    TChartRec chart = ChartOf(NewYork);
    chart.MomentUT = 1;
    // Mode 2 is neither of the two named modes, so nothing is computed and Birth does not follow
    // the new MomentUT.
    ComputeChart(chart, DateSource::Moment, SpeedMode{2});
    EXPECT_EQ(chart.Birth, NewYork);
    ComputeChart(chart, DateSource::Moment, SpeedMode::PositionsOnly);
    // Noon at Greenwich is 7 in the kept zone of -5. Speeds and second positions from the earlier
    // chart must be wiped, or they would belong to another moment.
    EXPECT_EQ(chart.Birth, (TBirthRec{2000, 1, 1, 7, -5, 40.45, -74}));
    EXPECT_EQ(chart.Speed, Unknown<BodyValues>);
    EXPECT_EQ(chart.Lon40s, Unknown<PointValues>);
    EXPECT_EQ(chart.Phase40s, Unknown<BodyPhases>);
}

TEST(Chart, PartsPullInWhatTheyNeedAndReverseByNight) {
    const PointSet parts = PointRange(ptFormula, ptPartMarsSaturn);
    // At 2.30 the Sun is below the horizon, so the reversing setting swaps the two bodies in a
    // part's sum; ptFormula keeps its signs in all three rows.
    for (const auto& [time, setting, sign] : {std::tuple(14.30, pdReversedByNight, 1),
                                              {2.30, pdReversedByNight, -1},
                                              {2.30, pdAlwaysDay, 1}}) {
        const ScopedSetting day_night(PartsDayNight, setting);
        TBirthRec birth = NewYork;
        birth.Time = time;
        const TChartRec chart = ChartOf(birth, parts);
        const PointValues& lon = chart.Lon;
        // The bodies and the cusp a part is built from get values without being added to Selected.
        EXPECT_EQ(chart.Selected, parts);
        EXPECT_NEAR(lon[ptFortune],
                    ModReal(360, lon[ptFirstCusp] + sign * (lon[ptMoon] - lon[ptSun])), 1e-9);
        EXPECT_NEAR(lon[ptPartMarsSaturn],
                    ModReal(360, lon[ptFirstCusp] + sign * (lon[ptMars] - lon[ptSaturn])), 1e-9);
        EXPECT_NEAR(lon[ptFormula], ModReal(360, lon[ptSun] + lon[ptMoon] - lon[ptMercury]), 1e-9);
        EXPECT_FALSE(Known(chart.HelioLon[ptFormula]) || Known(chart.HelioLon[ptNode]));
    }
}

TEST(Chart, LunarPointsAndTheirSettings) {
    const TBirthRec j2000 = {2000, 1, 1, 12, 0, 50, 0};
    const PointSet points =
        PointRange(ptPrenatalEclipse, ptPrenatalLunation) | PointRange(ptNode, ptApogee);
    const TChartRec plain = ChartOf(j2000, points);
    EXPECT_NEAR(plain.Lon[ptNode], 123.95, 0.3);
    EXPECT_NEAR(plain.Lon[ptApogee], 263.35, 0.02);
    EXPECT_NEAR(plain.Lon[ptPerigee], 83.35, 0.02);
    EXPECT_NEAR(plain.Lon[ptPrenatalEclipse], 138.353, 0.01);
    EXPECT_NEAR(plain.Lon[ptPostnatalEclipse], 316.03, 0.02);
    EXPECT_NEAR(plain.PrenatalEclipseUT, DateToCenturies(1999, 8, 11, 11.14), CenturiesPerHour);
    EXPECT_NEAR(plain.PostnatalEclipseUT, DateToCenturies(2000, 2, 5, 13.05), CenturiesPerHour);
    EXPECT_NEAR(plain.Lon[ptPrenatalLunation], 255.37, 0.02);
    EXPECT_GT(plain.Lat[ptMoon] - plain.TopoMoonLat, 0.3);

    // These stay in force until the end of the test, so the plain chart has to be computed first.
    const ScopedSetting mean(MeanNode, 1);
    const ScopedSetting white_moon(WhiteMoonMode, 1);
    const ScopedSetting topocentric(TopocentricPositions, 1);
    const TChartRec other = ChartOf(j2000, points);
    // The mean node is at 125.0446 degrees, and its opposite lies 180 further on.
    EXPECT_NEAR(other.Lon[ptSouthNode], 305.0446, 1e-4);
    EXPECT_NEAR(other.Lon[ptPerigee], 242.37, 0.01);
    EXPECT_EQ(other.Lon[ptMoon], plain.TopoMoonLon);
    EXPECT_EQ(other.TopoMoonLat, plain.TopoMoonLat);
}

TEST(Chart, InputBeyondTheArithmeticIsAnErrorThatBlocksNoLaterChart) {
    // The year -4714 is refused, while the next test accepts years from -4712. Fields left out are
    // zero.
    const TBirthRec cases[] = {{2000000000, 1, 1},
                               {INT32_MIN, INT32_MAX, INT32_MIN},
                               {-4714, 6, 1},
                               {2000, 1, INT32_MAX},
                               {2000, 1, 1, 1e300},
                               {2000, 1, 1, 0, -1e10},
                               {2000, 1, 1, 0, 0, NAN, 0},
                               {2000, 1, 1, 0, 0, 0, 1e12},
                               {2000, 1, 1, INFINITY}};
    for (const TBirthRec& birth : cases) {
        EXPECT_THROW(ChartOf(birth), ArithmeticError) << "row " << &birth - cases;
    }
    EXPECT_NO_THROW(ChartOf(NewYork));
}

TEST(Chart, NoPlaceOrYearLeavesANaN) {
    const ScopedSetting system(HouseSystem, hsPlacidus);
    std::mt19937 random(1);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    for (int i = 0; i < 500; ++i) {
        HouseSystem = static_cast<THouseSystem>(i % 14);
        // Values in braces are evaluated from left to right, so the fixed seed gives the same
        // births on each run. Days stop at 28 to suit each month, and latitudes reach both poles.
        const TBirthRec birth = {between(-4712, 20000),
                                 between(1, 12),
                                 between(1, 28),
                                 1.0 * between(0, 23),
                                 0,
                                 5.0 * between(-18, 18),
                                 1.0 * between(-180, 180)};
        const TChartRec chart = ChartOf(birth, ~PointRange(ptPrenatalEclipse, ptPostnatalEclipse));
        for (int kind = vkLon; kind <= vkHelioLat; ++kind) {
            for (TPointIndex point = 0; point < PointCount; ++point) {
                // NoValue is itself finite, so rows without a value, such as the eclipses left out
                // above, pass too.
                ASSERT_TRUE(std::isfinite(ChartValue(chart, TValueKind{kind}, point))) << i;
            }
        }
    }
}

} // namespace
} // namespace lumvaro
