/*
 * Does the engine's angle arithmetic: inverse functions with a checked domain, the angle of a
 * point in its proper quadrant, and distances and order on the circle. The circular comparisons
 * take a difference and reduce it to one turn with `ModReal`, so their inputs need not be reduced
 * beforehand.
 */
#include "engine/angles.h"

#include <utility>

#include "core/arithmetic.h"

namespace lumvaro {
namespace {

double RequireSine(double x) {
    // Written as a negation so that a NaN throws too.
    if (!(std::abs(x) <= 1)) throw ArithmeticError("A sine or cosine lies outside -1 to 1.");
    return x;
}

} // namespace

double ArcSinR(double x) {
    return std::asin(RequireSine(x));
}

double ArcCosR(double x) {
    return std::acos(RequireSine(x));
}

double ArcTan2Pos(double y, double x) {
    if (x == 0 && y == 0) return Pi / 2;
    // With y made positive the angle is 0 to pi, and the lower half is mirrored from it.
    const double angle = std::atan2(std::abs(y), x);
    return y < 0 ? 2 * Pi - angle : angle;
}

double SignedArcTan2D(double y, double x) {
    if (x == 0 && y == 0) return 0;
    const double angle = std::atan2(std::abs(y), x) * DegreesPerRadian;
    return y < 0 ? -angle : angle;
}

double ModReal(int modulus, double x) {
    const int whole = TruncToInt(x);
    const double rest = whole % modulus + (x - whole);
    if (rest >= 0) return rest;
    // The sum rounds to the modulus itself when the rest is tiny.
    return rest + modulus < modulus ? rest + modulus : 0;
}

int FloorInt(double x) {
    return x < 0 ? TruncToInt(x) - 1 : TruncToInt(x);
}

int ZodiacSignOf(double longitude) {
    // The remainder brings 360 back to sign 1.
    return TruncToInt(longitude / 30) % 12 + 1;
}

double ArcDistance(double angle) {
    return std::abs(SignedArcDiff(0, angle));
}

bool IsWithin180Ahead(double a, double b) {
    return ModReal(360, a - b) <= 180;
}

double SignedArcDiff(double from, double to) {
    const double ahead = ModReal(360, to - from);
    // From 350 to 10 is 20 ahead, while from 10 to 350 is 340 ahead and becomes -20.
    return ahead <= 180 ? ahead : ahead - 360;
}

bool IsOnShorterArc(double a, double b, double c) {
    // After this `c` is at most 180 ahead of `a`. The ends 10 and 350 are swapped, and 5 lies on
    // the arc because it is 15 ahead of 350, within the arc's 20.
    if (!IsWithin180Ahead(c, a)) std::swap(a, c);
    return ModReal(360, c - a) >= ModReal(360, b - a);
}

int CycleIndex(int index, int count, int direction) {
    if (direction == CycleForward) return index == count ? 1 : index + 1;
    if (direction == CycleBackward) return index == 1 ? count : index - 1;
    return index;
}

} // namespace lumvaro
