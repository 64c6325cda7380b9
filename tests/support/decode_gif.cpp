/*
 * Decodes a GIF held in memory into a Bitmap with giflib. The library pulls its bytes through
 * Take, and the decoded color indexes are then translated into indexes of the bitmap's own
 * palette.
 */
#include "support/decode_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace lumvaro {
namespace {

// UserData points to the caller's string_view, which shrinks from the front with each read. At the
// end of the data this returns less than `count`, so a GIF that is cut short makes giflib fail.
int Take(GifFileType* file, GifByteType* bytes, int count) {
    auto& rest = *static_cast<std::string_view*>(file->UserData);
    const std::size_t taken = rest.copy(reinterpret_cast<char*>(bytes), count);
    rest.remove_prefix(taken);
    return static_cast<int>(taken);
}

} // namespace

Bitmap DecodeGif(std::string_view gif) {
    const auto close = [](GifFileType* file) { DGifCloseFile(file, nullptr); };
    const std::unique_ptr<GifFileType, decltype(close)> file(DGifOpen(&gif, Take, nullptr), close);
    if (!file || DGifSlurp(file.get()) != GIF_OK || file->ImageCount != 1) {
        throw std::runtime_error("This is not a whole GIF picture.");
    }
    const auto color = [&](int index) {
        const GifColorType& entry = file->SColorMap->Colors[index];
        return Color{entry.Red, entry.Green, entry.Blue};
    };
    Bitmap bitmap(file->SWidth, file->SHeight, color(0));
    const std::span<const GifByteType> pixels(file->SavedImages[0].RasterBits,
                                              bitmap.pixels.size());
    std::array<std::uint8_t, 256> inks{};
    // Only indexes up to the highest one in use are looked up.
    for (int index = 0, last = std::ranges::max(pixels); index <= last; ++index) {
        inks[index] = bitmap.palette.Exact(color(index));
    }
    std::ranges::transform(pixels, bitmap.pixels.begin(),
                           [&](GifByteType index) { return inks[index]; });
    return bitmap;
}

} // namespace lumvaro
