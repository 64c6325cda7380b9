// The 12-hour clock. Hours may be decimal or packed: only whole hours are added or taken away.
#pragma once

#include <cstdint>

namespace lumvaro {

/// While it is not 0, the hour after midnight and the hour after noon are called 12, not 0.
inline std::uint8_t MidnightAs12 = 1;

struct Time12 {
    bool pm;
    double hour;
};

Time12 HourTo12(double hour24);

double HourFrom12(bool pm, double hour12);

} // namespace lumvaro
