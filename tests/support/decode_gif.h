#pragma once

#include <string_view>

#include "platform/graphics/bitmap.h"

namespace lumvaro {

/// Throws unless `gif` is one whole picture.
Bitmap DecodeGif(std::string_view gif);

} // namespace lumvaro
