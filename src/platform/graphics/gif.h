#pragma once

#include <string>

#include "platform/graphics/bitmap.h"

namespace lumvaro {

/// The content of a GIF file with exactly the bitmap's pixels.
std::string EncodeGif(const Bitmap& bitmap);

} // namespace lumvaro
