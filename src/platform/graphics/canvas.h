#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/graphics/vector_picture.h"

namespace lumvaro {

struct Pen {
    Color color;
    int width = 1;
};

/// Draws on a bitmap; what falls outside it is dropped. Text and pictures are smoothed, and
/// everything else is exact to the pixel. Canvases on different bitmaps share nothing.
class Canvas {
public:
    explicit Canvas(Bitmap& bitmap) : bitmap_(bitmap) {}

    /// Straight from each point to the next, leaving out the very last.
    void Polyline(std::span<const Point> points, Pen pen);

    /// Leaves out the right and bottom edges.
    void FillRect(const Rect& rect, Color color);

    /// Fills the ellipse in `rect`, less its right and bottom edges, with a rim of one pixel.
    void Ellipse(const Rect& rect, Color fill, Color outline);

    /// Writes Windows-1251 text over what is there.
    void TextOut(Point top_left, std::string_view text, const Font& font, Color color);

    /// Covers `rect`, all four edges included.
    void StretchDraw(const Rect& rect, const VectorPicture& picture);

private:
    void Line(Point from, Point to, int width, std::uint8_t ink);
    void Fill(const Rect& rect, std::uint8_t ink);
    Rect Clip(const Rect& rect) const;
    std::uint8_t Blend(std::uint8_t ink, std::uint8_t ground, std::uint8_t coverage);

    Bitmap& bitmap_;
    std::unordered_map<int, std::uint8_t> blends_; // those mixed so far
};

} // namespace lumvaro
