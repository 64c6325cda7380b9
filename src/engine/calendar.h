// The engine's time scale and the calendar, after Meeus, Astronomical Formulae for Calculators.
// Dates before 1582 October 15 are Julian. Years are historical: -1 is the year before 1, and 0 is
// another name for it.
#pragma once

namespace lumvaro {

/// Julian centuries of 36525 days from Julian Day 2415020.0, which is 1900 January 0.5.
/// In Universal Time, unless it has been through `ApplyDeltaT`.
using Instant = double;

inline constexpr double EpochJulianDay = 2415020;
inline constexpr double DaysPerCentury = 36525;
inline constexpr double DaysPerTropicalYear = 365.24219879;
inline constexpr double CenturiesPerDay = 2.737850787e-05;
inline constexpr double CenturiesPerHour = CenturiesPerDay / 24;
inline constexpr double CenturiesPerSecond = 3.16880878125e-10;

/// The calendar's start, Julian Day 0 at midnight: January 1 of the year -4713.
inline constexpr Instant FirstInstant = (-0.5 - EpochJulianDay) / DaysPerCentury;
/// About the year 400,000. Soon after, the Moon's mean motion outgrows the range of `ModReal`.
inline constexpr Instant LastInstant = 4000;

/// An `ArithmeticError` unless `instant` lies from `FirstInstant` to `LastInstant`.
void RequireInstant(Instant instant);

/// `hour` is decimal. A day or an hour beyond its usual range rolls over.
Instant DateToCenturies(int year, int month, int day, double hour);

struct CalendarDate {
    int year;
    int month;
    int day;
    double hour;        // decimal, 0 up to 24
    double hour_packed; // H.MMSS
};

/// `NoValue` gives January 1 of the year 1; any other instant must pass `RequireInstant`.
CalendarDate CenturiesToDate(Instant instant);

/// The decimal hour of the day, 0 up to 24.
double HourOfDay(Instant instant);

/// Ephemeris time minus Universal Time, in centuries: from a table for 1901 to 1980, and from a
/// parabola for other years. The two differ by 22 seconds where they meet in 1981.
double DeltaTCenturies(Instant instant);

/// `instant` in ephemeris time, or unchanged while `DeltaTMode` is 0.
Instant ApplyDeltaT(Instant instant);

/// The way back to UT, to within a second in historical times.
Instant RemoveDeltaT(Instant ephemeris_time);

} // namespace lumvaro
