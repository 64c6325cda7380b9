// Numbers from text, whatever the locale. Nothing here throws.
//
// An integer is an optional sign, then decimal digits within 32 bits, or up to eight hexadecimal
// digits (a bit pattern) after "$", "x" or "0x". A real is an optional sign, digits with an
// optional point, and an optional exponent; one too large for a double fails. Leading blanks are
// skipped. An error position counts from 1 and is that of the first character that does not fit.
#pragma once

#include <string_view>

namespace lumvaro {

/// Trailing blanks are allowed. On failure `value` is the error position.
bool StrToIntTrim(std::string_view text, int& value);

/// Trailing blanks are allowed and the first "," stands for a point.
/// On failure `value` is the error position.
bool StrToExtComma(std::string_view text, double& value);

/// As `StrToExtComma`, but a failure leaves `value` as it was.
bool StrToDoubleComma(std::string_view text, double& value);

/// Trailing blanks are not allowed; a "," may stand for the point.
/// On failure `value` is `fallback`.
bool StrToRealDef(std::string_view text, double& value, double fallback);

} // namespace lumvaro
