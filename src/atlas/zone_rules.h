// Time zones as the atlas writes them, in either case of letters. Zones and longitudes are packed
// values, east positive.
//
//     zone word    5W30                                         hours, side, minutes
//     zone rule    5W30SZ                                       a zone word and a kind
//     rules text   1E00ST,3/27/1983 1E00SZ,9/25/1983 1E00ST     the first rule, then dated ones
#pragma once

#include <optional>
#include <string_view>

#include "engine/calendar.h"
#include "engine/no_value.h"

namespace lumvaro {

enum TZoneKind {
    zkStandard,  // "ST", or any unknown code
    zkSummer,    // "SZ": an hour ahead of the zone word
    zkAR,        // "AR": the same
    zkDouble,    // "DZ": two hours ahead
    zkLocalMean, // "LM": the town's own mean time, whatever the zone word
};

struct ZoneInForce {
    double Zone = NoValue; // with the kind's shift in it
    TZoneKind Kind = zkStandard;
};

std::optional<double> ParseZone(std::string_view word);

std::optional<ZoneInForce> ParseZoneRule(std::string_view rule, double longitude);

/// The last entry, by position, whose date's noon lies before `instant`; so at noon an entry
/// applies from the day after its date. `NoValue` when there is no entry, or any entry cannot be
/// read.
ZoneInForce EvaluateTimeRules(std::string_view rules, Instant instant, double longitude);

} // namespace lumvaro
