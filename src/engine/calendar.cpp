/*
 * Converts calendar dates to centuries from the 1900 epoch and back, and shifts instants between
 * Universal and ephemeris time. Both conversions change calendar at the same day, one comparing
 * dates and the other day numbers, so the two constants for it belong together. The time shifts do
 * nothing while the setting `DeltaTMode` is 0.
 */
#include "engine/calendar.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/arithmetic.h"
#include "core/packed.h"
#include "engine/interpolation.h"
#include "engine/no_value.h"
#include "engine/settings.h"

namespace lumvaro {
namespace {

// Year, month and day as the digits of one number, which puts dates in order when compared.
constexpr double FirstGregorianDate = 1582'10'15;
constexpr double FirstGregorianDayNumber = 2299161;

struct DeltaTRow {
    int year;
    float seconds;
};

constexpr DeltaTRow DeltaTTable[] = {
    {1900, -4.22F}, {1905, 3.036F}, {1910, 10.174F}, {1915, 15.799F}, {1920, 19.756F}, {1925, 22},
    {1930, 23},     {1935, 23},     {1940, 24},      {1945, 26},      {1950, 29},      {1955, 31},
    {1960, 33},     {1965, 36},     {1970, 40},      {1975, 46},      {1977, 49},      {1981, 52},
};

/// The Julian Day plus a half, so that the whole part changes at midnight.
double DayNumber(Instant instant) {
    return instant * DaysPerCentury + EpochJulianDay + 0.5;
}

} // namespace

void RequireInstant(Instant instant) {
    // The negation makes a NaN fail as well.
    if (!(instant >= FirstInstant && instant <= LastInstant)) {
        throw ArithmeticError("The date lies outside the range of the calendar.");
    }
}

Instant DateToCenturies(int year, int month, int day, double hour) {
    using std::trunc;
    // Closes the gap in historical years, so that -1 becomes 0 and leap years fall evenly.
    const double astronomical_year = year < 0 ? year + 1 : year;
    const double days = day + hour / 24;

    // Counting from March puts the leap day at the end of the year.
    const double y = month <= 2 ? astronomical_year - 1 : astronomical_year;
    const double m = month <= 2 ? month + 12 : month;
    // For a negative `y` the 0.75 makes the truncation round down: -1 gives -366 rather than -365.
    // The extra 0.0001 keeps a product such as 30.6 * 5 from landing just under 153.
    double midnight = trunc(365.25 * y - (y < 0 ? 0.75 : 0)) + trunc(30.6001 * (m + 1)) + 1720994.5;
    if (astronomical_year * 10000 + month * 100.0 + days >= FirstGregorianDate) {
        const double century = trunc(y / 100);
        // Leaves out the days that the Gregorian calendar dropped: in 1582 this is 2 - 15 + 3 =
        // -10.
        midnight += 2 - century + trunc(century / 4);
    }
    return (midnight - EpochJulianDay + days) / DaysPerCentury;
}

CalendarDate CenturiesToDate(Instant instant) {
    using std::trunc;
    if (!Known(instant)) return {1, 1, 1, 0, 0};
    RequireInstant(instant);

    double a = std::floor(DayNumber(instant));
    if (a >= FirstGregorianDayNumber) {
        const double centuries = trunc((a - 1867216.25) / 36524.25);
        // Puts the dropped days back, so that the Julian steps below serve both calendars. On the
        // first Gregorian day it adds 1 + 11 - 2 = 10.
        a += 1 + centuries - trunc(centuries / 4);
    }
    // For 2000 January 1, `b` is 2453082, which gives 6715 years, day 429 and month count 14. That
    // leads to day 429 - 428, month 14 - 13 and year 6715 - 4715.
    const double b = a + 1524;
    const int years = TruncToInt((b - 122.1) / 365.25);
    const double day_of_year = b - trunc(365.25 * years);
    const int months = TruncToInt(day_of_year / 30.6001);

    const int day = TruncToInt(day_of_year - trunc(30.6001 * months));
    const int month = months < 14 ? months - 1 : months - 13;
    const int year = month > 2 ? years - 4716 : years - 4715;
    const double hour = HourOfDay(instant);
    // Undoes the year shift of `DateToCenturies` for negative years, while the year before 1 comes
    // out as 0.
    return {year < 0 ? year - 1 : year, month, day, hour, DecimalToPacked(hour)};
}

double HourOfDay(Instant instant) {
    const double day_number = DayNumber(instant);
    return (day_number - std::floor(day_number)) * 24;
}

double DeltaTCenturies(Instant instant) {
    const double nearest_year = std::rint(instant * 100) + 1900;
    const DeltaTRow* const next =
        std::ranges::upper_bound(DeltaTTable, nearest_year, {}, &DeltaTRow::year);
    // The rounded year picks the rows, but the unrounded time is interpolated. The year 1900
    // itself and those from 1981 on go to the parabola.
    if (nearest_year > DeltaTTable[0].year && next != std::end(DeltaTTable)) {
        const DeltaTRow* const row = next - 1;
        return LinInterp(row->seconds, next->seconds, row->year, next->year, instant * 100 + 1900) *
               CenturiesPerSecond;
    }
    const double minutes = Polynomial(instant, {0.41, 1.2053, 0.4992});
    // At 1900 the 0.41 minutes are 24.6 seconds, and taking off 29 leaves -4.4, close to the
    // table's -4.22.
    return minutes * CenturiesPerHour / 60 - 29 * CenturiesPerSecond;
}

Instant ApplyDeltaT(Instant instant) {
    return DeltaTMode == 0 ? instant : instant + DeltaTCenturies(instant);
}

Instant RemoveDeltaT(Instant ephemeris_time) {
    // Uses the difference at the ephemeris time instead of solving for UT, which is enough because
    // it changes so slowly.
    return DeltaTMode == 0 ? ephemeris_time : ephemeris_time - DeltaTCenturies(ephemeris_time);
}

} // namespace lumvaro
