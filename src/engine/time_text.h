// An instant as text, by `DateOrder` and `Clock12`. With their defaults the layouts are:
//
//     0  01.05.1970  02:30:45 PM      5  02:30:45 PM             12  Jan. 05, 1970 02:31 PM
//     1  01.05.1970  02:31 PM         6  19700105                20  01.05
//     2  02:31 PM                     7  19700105  02:31 PM     101  01/05/1970
//     3  01.05  02:31 PM             10  Jan.  5 1970           102  01/05/1970   14:30:45
//     4  01.05.1970                  11  Jan. 1970
//
// The instant is rounded to the last unit of time shown, halves to even, and the carry reaches
// the date. There is no text for an unknown layout, date order or mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/birth.h"

namespace lumvaro {

/// `NoValue` is written as January 1 of the year 1; any other instant must pass `RequireInstant`.
std::optional<std::string> FormatJulianTime(int layout, Instant instant);

enum class TimeMode : std::uint8_t { Universal, Local };

std::optional<std::string> FormatChartTime(const TBirthRec& birth, int layout, TimeMode mode);

} // namespace lumvaro
