/*
 * Interpolates between two points, for plain numbers and for angles.
 */
#include "engine/interpolation.h"

#include "core/arithmetic.h"
#include "engine/angles.h"

namespace lumvaro {

double LinInterp(double y0, double y1, double x0, double x1, double x) {
    const double y = y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    // Equal `x0` and `x1` divide by 0, which yields an infinity or NaN rather than an exception.
    return std::isfinite(y) ? y : y0;
}

double ArcInterp(double y0, double y1, double x0, double x1, double x) {
    return ModReal(360, y0 + SignedArcDiff(y0, y1) * (x - x0) / (x1 - x0));
}

} // namespace lumvaro
