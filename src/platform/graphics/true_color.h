#pragma once

#include <cstdint>
#include <span>

#include "platform/graphics/bitmap.h"

namespace lumvaro {

/// A bitmap from pixels of the form 0x..RRGGBB, row by row, without dithering. Its palette starts
/// with white and is at most half full, so that there is room to draw on it. The commonest colours,
/// which are those of flat areas, stay exact.
Bitmap ReduceColors(std::span<const std::uint32_t> pixels, int width, int height);

} // namespace lumvaro
