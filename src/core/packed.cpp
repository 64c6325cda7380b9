/*
 * Converts between sexagesimal values packed into one number and plain decimal values. Both
 * directions first split their input into a sign, a whole part and four decimals held as an
 * integer, so that minutes and seconds come out of exact integer arithmetic.
 */
#include "core/packed.h"

#include <cmath>
#include <cstdint>

#include "core/arithmetic.h"

namespace lumvaro {
namespace {

constexpr int Scale = 10000; // four decimals

struct Digits {
    double sign;
    double whole;
    int decimals; // 0 to 9999
};

Digits SplitDigits(double x) {
    const double scaled = std::rint(x * Scale);
    // The negated comparison also rejects a NaN, and it keeps the cast below within 64 bits.
    if (!(std::abs(scaled) < 0x1p63)) ThrowOutOfRange();
    const auto magnitude = static_cast<std::int64_t>(std::abs(scaled));
    const std::int64_t whole = magnitude / Scale;
    return {scaled < 0 ? -1.0 : 1.0, static_cast<double>(whole),
            static_cast<int>(magnitude % Scale)};
}

} // namespace

double PackedToDecimal(double packed) {
    const auto [sign, whole, decimals] = SplitDigits(packed);
    const int minutes = decimals / 100;
    const int seconds = decimals % 100;
    return sign * (whole + (minutes * 60 + seconds) / 3600.0);
}

double DecimalToPacked(double decimal) {
    const auto [sign, whole, decimals] = SplitDigits(decimal);
    const int minutes = decimals * 60 / Scale;
    // For 10.9999 the decimals 9999 give 59 minutes and 59.64 seconds, which round to 60, so 5900
    // + 60 is packed as .5960.
    const double seconds = std::rint(decimals * 3600.0 / Scale - minutes * 60);
    return sign * (whole * Scale + minutes * 100 + seconds) / Scale;
}

} // namespace lumvaro
