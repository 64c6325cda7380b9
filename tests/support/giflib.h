// GIF by another library than the one that the product writes with.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/bitmap.h"

namespace lumvaro {

/// Throws unless `gif` is one whole picture.
Bitmap DecodeGif(std::string_view gif);

std::string EncodeWithGiflib(const Bitmap& bitmap);

} // namespace lumvaro
