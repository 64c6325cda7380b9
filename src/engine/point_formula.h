// A formula adds and subtracts longitudes. It is a string of bytes: 0 to 39 are points, the codes
// below are signs and quotes, and any other byte outside quotes is ignored.
#pragma once

#include <string_view>

#include "engine/points.h"

namespace lumvaro {

/// A sign holds until the next one.
inline constexpr char FormulaPlus = '\xFA';
inline constexpr char FormulaMinus = '\xFB';
/// Quotes the text of a packed angle for each tropical year since 2000 January 1.
inline constexpr char FormulaRateQuote = '\xFD';
/// Quotes the text of a packed angle.
inline constexpr char FormulaAngleQuote = '\xFE';

inline constexpr char DefaultLotBytes[] = {ptSun, FormulaPlus, ptMoon, FormulaMinus, ptMercury};
inline constexpr std::string_view DefaultLotFormula(DefaultLotBytes, sizeof DefaultLotBytes);

/// The points that `formula` uses.
PointSet FormulaPointSet(std::string_view formula);

/// The formula's longitude, 0 up to 360; `NoValue` when a point that it uses has none.
/// A quoted text that is not a number adds nothing.
double EvalFormula(std::string_view formula, const PointValues& longitudes, Instant instant);

} // namespace lumvaro
