#pragma once

#include "engine/calendar.h"

namespace lumvaro {

/// How far the sidereal zodiac of `AyanamsaColumn` lies behind the tropical one, in degrees.
/// It stands still before the year -1500 and after 3500.
double Ayanamsa(Instant instant);

} // namespace lumvaro
