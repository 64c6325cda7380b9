// Real arithmetic that says so when it fails, where C++ would carry on with a NaN or overflow.
#pragma once

#include <cmath>
#include <limits>

#include "platform/system/error.h"

namespace lumvaro {

/// A division by zero, a root or arcsine out of range, or a number too large to work with.
class ArithmeticError : public Error {
public:
    using Error::Error;
};

[[noreturn]] void ThrowOutOfRange();

/// Whether the whole part of `x` fits a 32-bit integer. False for a NaN.
inline bool FitsInt(double x) {
    return std::abs(x) < std::numeric_limits<int>::max();
}

/// The whole part of `x`, cut toward zero. An `ArithmeticError` unless `FitsInt`.
inline int TruncToInt(double x) {
    if (!FitsInt(x)) ThrowOutOfRange();
    return static_cast<int>(x);
}

/// The nearest integer, halves going to the even one. An `ArithmeticError` unless `FitsInt`.
inline int RoundToInt(double x) {
    return TruncToInt(std::rint(x));
}

/// An `ArithmeticError` for a negative number or a NaN.
double CheckedSqrt(double x);

} // namespace lumvaro
