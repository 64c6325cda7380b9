/*
 * Converts between the clocks; with MidnightAs12 set, 0.30 becomes 12.30 am, and HourFrom12 turns
 * it back into 0.30.
 */
#include "core/clock12.h"

namespace lumvaro {

Time12 HourTo12(double hour24) {
    const bool pm = hour24 >= 12;
    const double hour = pm ? hour24 - 12 : hour24;
    return {pm, MidnightAs12 != 0 && hour < 1 ? hour + 12 : hour};
}

double HourFrom12(bool pm, double hour12) {
    const double hour = MidnightAs12 != 0 && hour12 >= 12 ? hour12 - 12 : hour12;
    return pm ? hour + 12 : hour;
}

} // namespace lumvaro
