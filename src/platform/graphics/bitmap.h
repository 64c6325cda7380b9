#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/graphics/palette.h"

namespace lumvaro {

/// A picture that is held as a GIF holds it, one palette index for each pixel, so that nothing has
/// to be converted when it is written.
struct Bitmap {
    Bitmap(int columns, int rows, Color background)
        : width(columns),
          height(rows),
          pixels(std::size_t{1} * columns * rows, palette.Exact(background)) {}

    bool Contains(Point point) const {
        return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height;
    }

    std::size_t Offset(Point point) const { return std::size_t{1} * point.y * width + point.x; }

    Color ColorAt(Point point) const { return palette.Colors()[pixels[Offset(point)]]; }

    int width;
    int height;
    Palette palette;
    std::vector<std::uint8_t> pixels; // row by row from the top
};

} // namespace lumvaro
