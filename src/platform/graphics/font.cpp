/*
 * Finds a font file through fontconfig, rasterizes its characters with FreeType and keeps them as
 * dots with a coverage, so that measuring text later needs neither library. The `Rasterizer` lives
 * only while the `Font` constructor runs. A face has one current glyph slot, so each character is
 * loaded, rendered and copied out before the next.
 */
#include "platform/graphics/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <mutex>

#include "platform/graphics/owned.h"
#include "platform/system/code_page.h"
#include "platform/system/error.h"

namespace lumvaro {
namespace {

// A point is 1/72 inch, and 96 pixels are taken for an inch: 9 points are 12 pixels.
constexpr double PixelsPerPoint = 96 / 72.0;
constexpr int Subpixels = 64; // FreeType's unit of length

[[noreturn]] void ThrowMissing(const Typeface& typeface) {
    throw Error("The font \"" + typeface.name + "\" is missing: install " + typeface.family + ".");
}

/// Asks for a list and not for a match, since a match falls back on any font at all.
std::string FindFontFile(const Typeface& typeface, FontStyle style) {
    static std::mutex fontconfig_mutex;
    const std::lock_guard lock(fontconfig_mutex);

    const std::string name = typeface.family + ":fontformat=TrueType:weight=regular:width=normal" +
                             (style == FontStyle::Italic ? ":slant=italic" : ":slant=roman");
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(
        FcFontList(config.get(), pattern.get(), wanted.get()));

    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        ThrowMissing(typeface);
    }
    // `file` points into `found`; the returned string is a copy, made before `found` is released.
    return reinterpret_cast<const char*>(file);
}

/// One font file at one size.
class Rasterizer {
public:
    Rasterizer(const Typeface& typeface, int pixels, FontStyle style) : typeface_(typeface) {
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library));
        // Owned at once, since a later `Check` may throw, and only members are released then.
        library_.reset(library);
        FT_Face face = nullptr;
        Check(FT_New_Face(library, FindFontFile(typeface, style).c_str(), 0, &face));
        face_.reset(face);
        Check(FT_Set_Pixel_Sizes(face, 0, pixels));
    }

    int Ascent() const { return Scaled(face_->ascender); }
    // FreeType gives a descender below the baseline as a negative number, hence the sign.
    int Height() const { return Ascent() + Scaled(-face_->descender); }

    Glyph Letter(char32_t character) {
        const FT_GlyphSlotRec& slot = Load(character, FT_LOAD_DEFAULT);
        // Rounds 64ths to the nearest pixel: 480 gives (480 + 32) / 64 = 8, and 479 gives 7.
        const auto advance = static_cast<int>((slot.advance.x + Subpixels / 2) / Subpixels);
        Render();
        // `bitmap_top` counts up from the baseline, while dots count down from the top of the
        // line.
        return {Dots({slot.bitmap_left, Ascent() - slot.bitmap_top}), advance};
    }

    Glyph Symbol(char32_t character) {
        // Index 0 stands for a character that the font lacks; loading it would draw a placeholder
        // instead of failing.
        if (FT_Get_Char_Index(face_.get(), character) == 0) ThrowMissing(typeface_);
        FT_GlyphSlotRec& slot = Load(character, FT_LOAD_TARGET_LIGHT);
        // At the size of text, the hairlines of a symbol would fade into the ground.
        Check(FT_Outline_Embolden(&slot.outline, Subpixels / 2));
        Render();
        // Centres the symbol in a square cell of the line's height: height 15 and extent 9 leave 3
        // before it.
        const auto margin = [this](unsigned extent) {
            return (Height() - static_cast<int>(extent)) / 2;
        };
        return {Dots({margin(slot.bitmap.width), margin(slot.bitmap.rows)}), Height()};
    }

private:
    void Check(FT_Error error) const {
        if (error != 0) ThrowMissing(typeface_);
    }

    // Font units become pixels by way of the em: 1854 of 2048 units at 12 pixels is 10.86, so 11.
    int Scaled(int font_units) const {
        return static_cast<int>(
            std::lround(1.0 * font_units * face_->size->metrics.y_ppem / face_->units_per_EM));
    }

    // `FT_LOAD_NO_BITMAP` keeps out bitmaps embedded in the font, as `Symbol` needs an outline to
    // thicken. The next load overwrites the slot that is returned.
    FT_GlyphSlotRec& Load(char32_t character, FT_Int32 hinting) {
        Check(FT_Load_Char(face_.get(), character, hinting | FT_LOAD_NO_BITMAP));
        return *face_->glyph;
    }

    void Render() { Check(FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL)); }

    /// Of the glyph that was rendered last, with its top left corner at `corner`.
    std::vector<Glyph::Dot> Dots(Point corner) const {
        const FT_Bitmap& bitmap = face_->glyph->bitmap;
        std::vector<Glyph::Dot> dots;
        for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
                const std::uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
                if (coverage != 0) dots.push_back({{corner.x + x, corner.y + y}, coverage});
            }
        }
        return dots;
    }

    const Typeface& typeface_;
    // Declared before the face, so released after it: `FT_Done_FreeType` frees the library's faces
    // too, and `FT_Done_Face` would then get a dead one.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    Owned<FT_FaceRec, FT_Done_Face> face_;
};

} // namespace

Font::Font(const Typeface& typeface, int points, FontStyle style) {
    Rasterizer rasterizer(typeface, static_cast<int>(std::lround(points * PixelsPerPoint)), style);
    height_ = rasterizer.Height();
    // Codes below the space, and characters that a symbol font does not map, get no glyph here.
    for (std::size_t code = ' '; code < glyphs_.size(); ++code) {
        const auto character = static_cast<char>(code);
        if (typeface.symbols.empty()) {
            glyphs_[code] = rasterizer.Letter(Cp1251ToUnicode(character));
        } else if (typeface.symbols.contains(character)) {
            glyphs_[code] = rasterizer.Symbol(typeface.symbols.at(character));
        }
    }
}

int Font::TextWidth(std::string_view text) const {
    int width = 0;
    for (const char character : text) width += GlyphOf(character).advance;
    return width;
}

} // namespace lumvaro
