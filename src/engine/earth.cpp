#include "engine/earth.h"

#include "engine/angles.h"
#include "engine/interpolation.h"

namespace lumvaro {

double LocalSiderealTime(Instant instant, double longitude) {
    // The polynomial carries the sidereal day's gain on the solar one, so the hour counts once.
    const double gain = Polynomial(instant, {6.6460659, 2400.051262, 0.00002581});
    return ModReal(24, gain + longitude / 15 + HourOfDay(instant));
}

double TrueObliquity(Instant instant) {
    const double mean = Polynomial(instant, {23.452294, -0.0130125, -0.00000164, 0.000000503});
    const double lunar_node = Polynomial(instant, {259.1833, -1934.142, 0.002078});
    return mean + (9.21 + 0.00091 * instant) * CosD(lunar_node) / 3600;
}

} // namespace lumvaro
