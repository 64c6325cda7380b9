/*
 * Turns an instant into text by filling in a pattern letter by letter. The layout number and the
 * process-wide `DateOrder` choose the pattern, and the pattern decides how coarsely the instant is
 * rounded. Rounding comes before the split into date and time, so all pieces of one text agree.
 * Chart times take the same path once the birth moment has been found and, for local time, moved
 * to its zone.
 */
#include "engine/time_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/arithmetic.h"
#include "core/clock12.h"
#include "core/text.h"
#include "engine/no_value.h"
#include "engine/settings.h"

namespace lumvaro {
namespace {

constexpr std::string_view MonthNames[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                           "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};

/// The letters of a pattern are those of `Piece`.
struct Layout {
    int number;
    std::string_view month_first;
    std::string_view day_first;
};

// Entries are found by `number` and not by position, so gaps are fine. Characters that `Piece`
// does not know, such as spaces and colons, are copied as they stand.
constexpr Layout Layouts[] = {
    {0, "M.D.y  h:m:sp", "D.M.y  h:m:sp"},
    {1, "M.D.y  h:mp", "D.M.y  h:mp"},
    {2, "h:mp", "h:mp"},
    {3, "M.D  h:mp", "D.M  h:mp"},
    {4, "M.D.y", "D.M.y"},
    {5, "h:m:sp", "h:m:sp"},
    {6, "YMD", "YDM"},
    {7, "YMD  h:mp", "YDM  h:mp"},
    {10, "N  d y", "d N y"},
    {11, "N y", "N y"},
    {12, "N D, y h:mp", "D N y h:mp"},
    {20, "M.D", "D.M"},
    {101, "M/D/y", "M/D/y"},
    {102, "M/D/y   H:m:s", "M/D/y   H:m:s"},
};

struct ShownTime {
    CalendarDate date;
    int hour;
    int minute;
    int second;
};

/// `unit` is in seconds; 0 leaves the instant unrounded.
ShownTime RoundedTime(Instant instant, int unit) {
    // This comes before `RequireInstant`, since an unknown instant is still written, with midnight
    // as its time.
    if (!Known(instant)) return {CenturiesToDate(instant), 0, 0, 0};
    RequireInstant(instant);

    // Counted from the midnight before the epoch. Going through whole milliseconds drops the noise
    // of the arithmetic, which would otherwise decide the halves and the day of a midnight.
    constexpr double SecondsPerDay = 86400;
    // The epoch is a noon, hence the half day: instant 0 becomes 43200 seconds, which is 12:00:00.
    double seconds = std::rint((instant * DaysPerCentury + 0.5) * SecondsPerDay * 1000) / 1000;
    // With a unit of 60, 14:30:45 is 52245 seconds, or 870.75 units, and becomes 871 units, 14:31.
    // At 14:30:30 the 870.5 units go to the even 870, 14:30.
    if (unit > 0) seconds = std::rint(seconds / unit) * unit;

    // Rounding down, not toward zero, keeps the time of day positive before the epoch: -1 second
    // is day -1 and 86399 seconds, 23:59:59.
    const double days = std::floor(seconds / SecondsPerDay);
    const int of_day = TruncToInt(seconds - days * SecondsPerDay);
    // A whole number of days, read as an instant, is the noon of that day. It lies half a day from
    // either midnight, so noise in the division cannot change the date.
    return {CenturiesToDate(days / DaysPerCentury), of_day / 3600, of_day / 60 % 60, of_day % 60};
}

std::string Padded(int number, std::size_t width) {
    return PadLeftCh(std::to_string(number), '0', width);
}

std::string Piece(char letter, const ShownTime& time) {
    const Time12 time12 = HourTo12(time.hour);
    switch (letter) {
        case 'y': return std::to_string(time.date.year);
        case 'Y': return Padded(time.date.year, 4);
        case 'M': return Padded(time.date.month, 2);
        case 'N': return std::string(MonthNames[time.date.month - 1]);
        case 'd': return std::to_string(time.date.day);
        case 'D': return Padded(time.date.day, 2);
        case 'h': return Padded(Clock12 == 1 ? TruncToInt(time12.hour) : time.hour, 2);
        case 'H': return Padded(time.hour, 2);
        case 'm': return Padded(time.minute, 2);
        case 's': return Padded(time.second, 2);
        // The space belongs to this piece, so a 24-hour text does not end in a blank.
        case 'p': return Clock12 != 1 ? "" : time12.pm ? " PM" : " AM";
        default: return {letter};
    }
}

} // namespace

std::optional<std::string> FormatJulianTime(int layout, Instant instant) {
    const Layout* const found = std::ranges::find(Layouts, layout, &Layout::number);
    // A bad date order refuses even the layouts that show no date.
    if (found == std::end(Layouts) || DateOrder > doMonthFirst) return std::nullopt;
    const std::string_view pattern =
        DateOrder == doMonthFirst ? found->month_first : found->day_first;

    // Seconds are looked for first, because a pattern that shows them shows minutes too.
    const int unit = Contains(pattern, "s") ? 1 : Contains(pattern, "m") ? 60 : 0;
    const ShownTime time = RoundedTime(instant, unit);
    std::string text;
    for (const char letter : pattern) text += Piece(letter, time);
    return text;
}

std::optional<std::string> FormatChartTime(const TBirthRec& birth, int layout, TimeMode mode) {
    switch (mode) {
        case TimeMode::Universal: return FormatJulianTime(layout, BirthMomentUT(birth));
        case TimeMode::Local:
            return FormatJulianTime(layout, InBirthZone(birth, BirthMomentUT(birth)));
    }
    return std::nullopt;
}

} // namespace lumvaro
