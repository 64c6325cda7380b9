// From the machine's tzdata to the atlas's rules.
#pragma once

#include <string>

#include "geonames.h"

namespace lumvaro {

inline constexpr int LastRuleYear = 2050;

/// The town's zone in today's tzdata, which has split some since GeoNames assigned them.
std::string CurrentZoneName(const GeoTown& town);

/// A rules text that gives, for each day up to the end of `LastRuleYear`, the zone in force at
/// local noon. `longitude` is that of any town in the zone. An unknown zone is an `Error`.
std::string ZoneRulesText(const std::string& zone_name, double longitude);

} // namespace lumvaro
