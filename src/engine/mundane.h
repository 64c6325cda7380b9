// A body's mundane position is its place on the circle of the topocentric houses, in degrees:
// 0 on the eastern horizon, 90 on the lower meridian, 180 in the west and 270 on the upper one.
#pragma once

#include "engine/birth.h"
#include "engine/points.h"

namespace lumvaro {

/// 0 up to 360, or `NoValue` when none is found, as for a body exactly on the horizon.
/// Where several circles pass through the body, it is the first counted from the meridian.
double MundanePosition(double latitude, double declination, double right_ascension, double ramc);

/// For each body that has both coordinates, at the place and moment of `birth`.
BodyValues ComputeMundanePositions(const TBirthRec& birth, const BodyValues& right_ascensions,
                                   const PointValues& declinations);

} // namespace lumvaro
