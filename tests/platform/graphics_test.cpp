/*
 * Checks drawing, GIF encoding and font loading on small bitmaps. Shapes and pictures are drawn on
 * a Canvas and compared as text sketches with one character a pixel, while the GIF test decodes
 * what it encoded and compares pixels. Files that cannot be drawn and fonts that cannot be used
 * must fail on loading.
 */
#include <gmock/gmock.h>

#include "platform/graphics/canvas.h"
#include "platform/graphics/gif.h"
#include "platform/graphics/true_color.h"
#include "platform/system/error.h"
#include "support/decode_gif.h"
#include "support/temp_folder.h"

namespace lumvaro {
namespace {

using namespace testing;

/// One string for each row: "." white, "#" black, "r" red, "?" anything else.
std::vector<std::string> Sketch(const Bitmap& bitmap) {
    std::vector<std::string> rows(bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Color color = bitmap.ColorAt({x, y});
            rows[y] += color == White ? '.' : color == Black ? '#' : color == Red ? 'r' : '?';
        }
    }
    return rows;
}

TEST(Canvas, ShapesAreExactAndLeaveOutTheirFarEdges) {
    Bitmap bitmap(16, 6, White);
    Canvas canvas(bitmap);
    // Starts outside the bitmap and is clipped; as column 2 and row 2 are left out, a square of 2
    // by 2 remains.
    canvas.FillRect({-5, -5, 2, 2}, Red);
    canvas.Ellipse({2, 0, 8, 6}, Red, Black);
    // The line comes in from below the bitmap, climbs column 9 and turns at (9, 1) and (12, 4).
    // Its end point (15, 4) is not drawn, so row 4 stops at column 14.
    const Point corner[] = {{9, 8}, {9, 1}, {12, 4}, {15, 4}};
    canvas.Polyline(corner, {Black});
    EXPECT_THAT(Sketch(bitmap), ElementsAre("rr.####.........", //
                                            "rr#rrrr#.#......", //
                                            "..#rrrr#.##.....", //
                                            "..#rrrr#.#.#....", //
                                            "..#rrrr#.#..###.", //
                                            "...####..#......"));
}

TEST(Canvas, AnySvgIsStretchedOverTheWholeRectangle) {
    const TempFolder folder;
    for (const std::string size : {"viewBox='0 0 10 10'", "width='10' height='10'"}) {
        const auto picture = VectorPicture::Load(folder.Write(
            std::to_string(size.size()), "<svg xmlns='http://www.w3.org/2000/svg' " + size +
                                             "><path d='M0 0h5v10H0z' fill='red'/></svg>"));
        Bitmap bitmap(8, 3, Black);
        // Unlike FillRect, this takes in the far edges: {1, 1, 6, 2} covers columns 1 to 6 and
        // rows 1 to 2. The half without a path comes out white, not in the black of the bitmap.
        Canvas(bitmap).StretchDraw({1, 1, 6, 2}, *picture);
        EXPECT_THAT(Sketch(bitmap), ElementsAre("########", "#rrr...#", "#rrr...#")) << size;
        // Equal addresses show that a second request for the same size gets the same bitmap and no
        // new rendering.
        EXPECT_EQ(&picture->Rendered(6, 2), &picture->Rendered(6, 2));
    }
    for (const char* broken :
         {"", "garbage", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'><pa"}) {
        EXPECT_THROW(VectorPicture::Load(folder.Write("broken", broken)), FileError) << broken;
    }
}

TEST(Gif, NamedColoursStayExactOverAPictureOfManyColours) {
    constexpr int Side = 200;
    std::vector<std::uint32_t> rainbow(Side * Side);
    // The multiplier is odd, so the products stay distinct when they wrap at 32 bits: 40000
    // different values, far more than the 256 colours of a GIF palette.
    for (std::uint32_t i = 0; i < rainbow.size(); ++i) rainbow[i] = i * 2654435761U;
    Bitmap bitmap = ReduceColors(rainbow, Side, Side);
    Canvas canvas(bitmap);
    const Font font({"Arial", "Liberation Sans"}, 9, FontStyle::Regular);
    for (int y = 0; y < Side; y += 10) {
        canvas.TextOut({0, y}, "Smoothed over many shades", font, Red);
    }
    const auto named = [](int x) { return Color{static_cast<std::uint8_t>(x), 144, 255}; };
    // Neighbouring colours differ by 1 in one component, so taking the nearest existing colour
    // would merge them. They are drawn after the text, which also touches row 0.
    for (int x = 0; x < 20; ++x) canvas.FillRect({x, 0, x + 1, 1}, named(x));

    const Bitmap decoded = DecodeGif(EncodeGif(bitmap));
    EXPECT_EQ(decoded.pixels, bitmap.pixels);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(decoded.ColorAt({x, 0}), named(x));
}

TEST(Font, OneThatIsMissingIsNamed) {
    // The first typeface names a family that is not there; the second has its family but asks it
    // for a character it lacks. Both errors must carry the typeface's own name.
    for (const Typeface& typeface : {Typeface{"Wanted", "No Such Family"},
                                     Typeface{"Wanted", "Liberation Sans", {{'a', U'星'}}}}) {
        EXPECT_THAT([&] { Font(typeface, 9, FontStyle::Regular); },
                    ThrowsMessage<Error>(HasSubstr("\"Wanted\"")));
    }
}

} // namespace
} // namespace lumvaro
