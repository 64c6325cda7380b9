#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/bitmap.h"

namespace lumvaro {

/// The path of a new, empty file in `folder`, named like "7_4_<prefix>815<extension>" on July 4.
/// Creating it is what claims the name, so no two callers ever get the same one. The number stays
/// below 9000 until those have all but run out. A folder that takes no file is a `FileError`.
std::string MakeUniqueFileName(const std::string& folder, std::string_view prefix,
                               std::string_view extension);

/// Writes to `file_name` with its extension changed to ".gif". A failure reaches the caller, and
/// leaves no file of that name, not even an empty one.
void SaveBitmapAsGif(const Bitmap& bitmap, std::string_view file_name);

} // namespace lumvaro
