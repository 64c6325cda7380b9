#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/geometry.h"

namespace lumvaro {

/// A font's name as the program knows it, and the installed family that stands behind the name.
struct Typeface {
    std::string name;
    std::string family;
    /// Makes it a symbol font: it has these characters only, each in the middle of a square.
    std::map<char, char32_t> symbols;
};

enum class FontStyle { Regular, Italic };

struct Glyph {
    struct Dot {
        Point offset; // from the top left corner of the character's cell
        std::uint8_t coverage;
    };

    std::vector<Dot> dots;
    int advance = 0;
};

/// Every character of Windows-1251 in one size and style, at 96 pixels per inch. They are all drawn
/// when the font is made, so afterwards any number of threads can use it.
class Font {
public:
    /// A family, style or symbol that is not installed is an `Error` that names the font.
    Font(const Typeface& typeface, int points, FontStyle style);

    int TextWidth(std::string_view text) const;
    int TextHeight() const { return height_; }

    const Glyph& GlyphOf(char character) const {
        return glyphs_[static_cast<unsigned char>(character)];
    }

private:
    std::array<Glyph, 256> glyphs_;
    int height_;
};

} // namespace lumvaro
