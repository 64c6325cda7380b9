/*
 * Throws for numbers the arithmetic cannot take.
 */
#include "core/arithmetic.h"

namespace lumvaro {

void ThrowOutOfRange() {
    throw ArithmeticError("A number is beyond the range of the arithmetic.");
}

double CheckedSqrt(double x) {
    // Negated so that a NaN, for which every comparison is false, is refused too.
    if (!(x >= 0)) throw ArithmeticError("A negative number has no square root.");
    return std::sqrt(x);
}

} // namespace lumvaro
