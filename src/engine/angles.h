// Angles are in degrees, unless a name or a comment says radians.
#pragma once

#include <cmath>
#include <numbers>

namespace lumvaro {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double RadiansPerDegree = Pi / 180;
inline constexpr double DegreesPerRadian = 180 / Pi;

inline double SinD(double degrees) {
    return std::sin(degrees * RadiansPerDegree);
}

inline double CosD(double degrees) {
    return std::cos(degrees * RadiansPerDegree);
}

inline double TanD(double degrees) {
    return std::tan(degrees * RadiansPerDegree);
}

/// In radians. An `ArithmeticError` outside -1 to 1.
double ArcSinR(double x);

/// In radians, 0 to pi. An `ArithmeticError` outside -1 to 1.
double ArcCosR(double x);

/// The angle of the point (x, y) in radians, 0 up to 2 pi. The origin gives pi / 2.
double ArcTan2Pos(double y, double x);

/// `ArcTan2Pos` in degrees.
inline double ArcTan2D(double y, double x) {
    return ArcTan2Pos(y, x) * DegreesPerRadian;
}

/// The angle of the point (x, y), above -180 and up to 180. The origin gives 0.
double SignedArcTan2D(double y, double x);

/// `x` reduced into 0 up to `modulus`. An `ArithmeticError` for a NaN and beyond 2^31, which
/// keeps `NoValue` from ever passing for an angle.
double ModReal(int modulus, double x);

/// The whole number below `x`, except that a negative whole number gives the one below itself.
int FloorInt(double x);

/// 1 for Aries to 12 for Pisces; `longitude` 0 to 360.
int ZodiacSignOf(double longitude);

/// How far `angle` is from 0, either way round: 0 to 180.
double ArcDistance(double angle);

/// Whether `a` lies at most 180 ahead of `b`.
bool IsWithin180Ahead(double a, double b);

/// `to` - `from`, above -180 and up to 180.
double SignedArcDiff(double from, double to);

/// Whether `b` lies on the shorter arc between `a` and `c`, both ends included.
bool IsOnShorterArc(double a, double b, double c);

inline constexpr int CycleForward = 1;
inline constexpr int CycleBackward = 255;

/// The neighbour of `index` on a ring of 1 to `count`. Any other direction gives `index`.
int CycleIndex(int index, int count, int direction);

} // namespace lumvaro
