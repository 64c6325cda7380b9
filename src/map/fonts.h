// The fonts of the picture. Each is made on first use; one that is not installed is an `Error`.
#pragma once

#include <array>
#include <string_view>

#include "engine/points.h"
#include "platform/graphics/font.h"

namespace lumvaro {

/// The symbol of each body, as text in `BadgeFont`. No other point is ever drawn.
inline constexpr std::array<std::string_view, BodyCount> PointGlyphs = {"[", "_", "a", "c", "g",
                                                                        "j", "m", "o", "r", "w"};

/// "StelFont" at 11 points.
const Font& BadgeFont();

template <int Points, FontStyle Style = FontStyle::Regular>
const Font& Arial() {
    static const Font font({"Arial", "Liberation Sans"}, Points, Style);
    return font;
}

} // namespace lumvaro
