/*
 * Builds the badge font once, with a table from the letters of `PointGlyphs` to Unicode symbols.
 */
#include "map/fonts.h"

namespace lumvaro {
namespace {

Typeface StelFont() {
    constexpr std::u32string_view BodySymbols = U"☉☽☿♀♂♃♄♅♆♇";
    static_assert(BodySymbols.size() == BodyCount);

    Typeface typeface = {"StelFont", "DejaVu Sans"};
    for (TPointIndex body = 0; body < BodyCount; ++body) {
        // Both lists are in body order, so `[` stands for ☉ and `_` for ☽.
        typeface.symbols[PointGlyphs[body].front()] = BodySymbols[body];
    }
    return typeface;
}

} // namespace

const Font& BadgeFont() {
    static const Font font(StelFont(), 11, FontStyle::Regular);
    return font;
}

} // namespace lumvaro
