#pragma once

#include <cstddef>

#include "core/arithmetic.h"

namespace lumvaro {

/// The value at `x` of the line through (x0, y0) and (x1, y1); `y0` when there is none.
double LinInterp(double y0, double y1, double x0, double x1, double x);

/// `LinInterp` for angles, along the shorter arc: 0 up to 360. `x0` = `x1` is an `ArithmeticError`.
double ArcInterp(double y0, double y1, double x0, double x1, double x);

/// `x` carried from the range `low` to `high` onto `a` to `b` and rounded, halves to even;
/// `a` when that has no answer.
inline int ScaleToInt(int a, int b, double low, double high, double x) {
    const double scaled = a + std::rint((x - low) * (static_cast<double>(b) - a) / (high - low));
    return FitsInt(scaled) ? static_cast<int>(scaled) : a;
}

/// c0 + c1 x + c2 x^2 + ...
template <std::size_t Count>
constexpr double Polynomial(double x, const double (&coefficients)[Count]) {
    double sum = coefficients[Count - 1];
    for (std::size_t power = Count - 1; power-- > 0;) sum = sum * x + coefficients[power];
    return sum;
}

} // namespace lumvaro
