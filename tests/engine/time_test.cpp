/*
 * Checks the calendar, delta T, the Earth's orientation and the text forms of a time. An Instant
 * counts centuries of 36525 days from Julian day 2415020, and birth records write clock times and
 * zones as hours.minutes and seconds. DateOrder, Clock12 and DeltaTMode are global settings that
 * steer the results, so the cases check the default before they change one.
 */
#include <gtest/gtest.h>

#include "engine/chart.h"
#include "engine/time_text.h"
#include "support/scoped_setting.h"

namespace lumvaro {
namespace {

TEST(Calendar, AgreesWithKnownJulianDays) {
    // Meeus, Astronomical Algorithms, with the years before 1 counted historically.
    const std::tuple<int, int, int, double, double> cases[] = {
        {2000, 1, 1, 12, 2451545},     {1988, 6, 19, 12, 2447332}, {1600, 12, 31, 0, 2305812.5},
        {1582, 10, 15, 0, 2299160.5},  {1582, 10, 4, 12, 2299160}, {837, 4, 10, 7.2, 2026871.8},
        {-1001, 2, 29, 6, 1355866.75}, {-4713, 1, 1, 12, 0}};
    for (const auto& [year, month, day, hour, julian_day] : cases) {
        SCOPED_TRACE(julian_day);
        const Instant instant = DateToCenturies(year, month, day, hour);
        EXPECT_NEAR(instant * 36525 + 2415020, julian_day, 1e-8);
        // A hundredth of a second is added so that rounding cannot put a midnight on the day
        // before. It is 0.0000028 hours, well within the tolerance for the hour.
        const CalendarDate date = CenturiesToDate(instant + CenturiesPerSecond / 100);
        EXPECT_EQ(std::tuple(date.year, date.month, date.day), std::tuple(year, month, day));
        EXPECT_NEAR(date.hour, hour, 1e-5);
    }
    EXPECT_EQ(CenturiesToDate(DateToCenturies(-1, 6, 1, 12)).year, 0);
    EXPECT_EQ(CenturiesToDate(NoValue).year, 1);
    // One day before Julian day 0 is out of range.
    EXPECT_THROW(CenturiesToDate(DateToCenturies(-4714, 12, 31, 12)), ArithmeticError);
}

TEST(Calendar, DeltaTComesFromTheTableOnlyWithinItsYears) {
    // From 0.80 to 0.81, a single year, the correction leaps from 51.25 to 73.83 seconds: the
    // table has ended and a formula goes on.
    for (const auto& [instant, seconds] : {std::pair(0.0, -4.4),
                                           {0.5, 29},
                                           {0.725, 43},
                                           {0.746, 45.4},
                                           {0.80, 51.25},
                                           {0.81, 73.83}}) {
        EXPECT_NEAR((ApplyDeltaT(instant) - instant) / CenturiesPerSecond, seconds, 0.01)
            << instant;
    }
    const ScopedSetting off(DeltaTMode, 0);
    EXPECT_EQ(ApplyDeltaT(0.5), 0.5);
}

TEST(Earth, AtJ2000) {
    EXPECT_NEAR(TrueObliquity(1), 23.4378112, 1e-7);
    // 15 degrees east is one hour ahead of Greenwich, where it is 18.697 hours.
    EXPECT_NEAR(LocalSiderealTime(1, 15), 19.6973537, 1e-7);
}

TEST(TimeText, EveryLayoutInBothOrders) {
    // 14.3045 means 14:30:45, not a decimal fraction. Layouts without seconds round it to 14:31.
    const Instant instant = BirthMomentUT({1970, 1, 5, 14.3045});
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "01.05.1970  02:30:45 PM", "05.01.1970  02:30:45 PM"},
        {1, "01.05.1970  02:31 PM", "05.01.1970  02:31 PM"},
        {2, "02:31 PM", "02:31 PM"},
        {3, "01.05  02:31 PM", "05.01  02:31 PM"},
        {4, "01.05.1970", "05.01.1970"},
        {5, "02:30:45 PM", "02:30:45 PM"},
        {6, "19700105", "19700501"},
        {7, "19700105  02:31 PM", "19700501  02:31 PM"},
        {10, "Jan.  5 1970", "5 Jan. 1970"},
        {11, "Jan. 1970", "Jan. 1970"},
        {12, "Jan. 05, 1970 02:31 PM", "05 Jan. 1970 02:31 PM"},
        {20, "01.05", "05.01"},
        {101, "01/05/1970", "01/05/1970"},
        {102, "01/05/1970   14:30:45", "01/05/1970   14:30:45"},
    };
    for (const auto& [layout, month_first, day_first] : cases) {
        // Must precede the setting, since it relies on month first being the default.
        EXPECT_EQ(FormatJulianTime(layout, instant), month_first);
        const ScopedSetting order(DateOrder, doDayFirst);
        EXPECT_EQ(FormatJulianTime(layout, instant), day_first);
    }
    EXPECT_EQ(FormatJulianTime(8, instant), std::nullopt);
    const ScopedSetting hours24(Clock12, 0);
    EXPECT_EQ(FormatJulianTime(12, instant), "Jan. 05, 1970 14:31");
    const ScopedSetting order(DateOrder, TDateOrder{2});
    EXPECT_EQ(FormatJulianTime(12, instant), std::nullopt);
}

TEST(TimeText, RoundsCarriesAndKeepsTheLocalClock) {
    // 23:59:45 rounds up and carries into the next year, but a layout without a clock time keeps
    // the old date. Half minutes go to the even minute: 12:15:30 and 12:16:30 both give 12:16,
    // even with zones of 5:45 and -3:30. February 31 runs over by three days into March 3.
    const std::tuple<TBirthRec, int, const char*> cases[] = {
        {{1999, 12, 31, 23.5945}, 12, "Jan. 01, 2000 12:00 AM"},
        {{1999, 12, 31, 23.5959}, 4, "12.31.1999"},
        {{1970, 5, 5, 12.1530, 5.45}, 12, "May 05, 1970 12:16 PM"},
        {{1970, 5, 5, 12.1630, -3.30}, 12, "May 05, 1970 12:16 PM"},
        {{1987, 3, 9, 0, -5}, 4, "03.09.1987"},
        {{2001, 2, 31, 9}, 12, "Mar. 03, 2001 09:00 AM"},
        {{800, 1, 5, 9}, 6, "08000105"},
    };
    for (const auto& [birth, layout, text] : cases) {
        EXPECT_EQ(FormatChartTime(birth, layout, TimeMode::Local), text);
    }
    // The zone is subtracted: 9 - (-5) = 14 hours.
    EXPECT_EQ(FormatChartTime({1970, 1, 5, 9, -5}, 2, TimeMode::Universal), "02:00 PM");
    EXPECT_EQ(FormatJulianTime(0, NoValue), "01.01.1  12:00:00 AM");
}

} // namespace
} // namespace lumvaro
