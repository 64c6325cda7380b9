// Packed sexagesimal values, D.MMSS: 12.3045 is 12 degrees (or hours), 30 minutes and 45 seconds,
// and the sign belongs to the whole. Both conversions first round to four decimals, and throw an
// `ArithmeticError` beyond about 9e14.
#pragma once

namespace lumvaro {

/// Minutes and seconds of 60 or more simply add: 12.75 is 13.25.
double PackedToDecimal(double packed);

/// Seconds are rounded but not carried: 10.9999 is 10.5960, which reads back as 11.
double DecimalToPacked(double decimal);

} // namespace lumvaro
