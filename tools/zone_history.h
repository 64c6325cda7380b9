// From the machine's tzdata to the atlas's rules.
#pragma once

#include <string>
#include <vector>

#include "geonames.h"

namespace lumvaro {

inline constexpr int LastRuleYear = 2050;

/// Moves the towns whose zone GeoNames has wrong, or tzdata has split since. A correction that
/// matches no town is an `Error`.
void CorrectZones(std::vector<GeoTown>& towns);

/// A rules text that gives, for each day up to the end of `LastRuleYear`, the zone in force at
/// local noon. `longitude` is that of any town in the zone. An unknown zone is an `Error`.
std::string ZoneRulesText(const std::string& zone_name, double longitude);

} // namespace lumvaro
