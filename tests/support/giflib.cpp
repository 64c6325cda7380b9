/*
 * Converts between Bitmap and GIF bytes with giflib, entirely in memory. Decoding reads through
 * Take, which consumes a string_view, and encoding writes through Append, which extends a string.
 * Both callbacks find their buffer in the file's UserData, so that buffer has to outlive the
 * giflib handle.
 */
#include "support/giflib.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <stdexcept>

namespace lumvaro {
namespace {

int Take(GifFileType* file, GifByteType* bytes, int count) {
    auto& rest = *static_cast<std::string_view*>(file->UserData);
    // copy stops at the end of the view, so the last read may be short and a further one gives 0.
    const std::size_t taken = rest.copy(reinterpret_cast<char*>(bytes), count);
    rest.remove_prefix(taken);
    return static_cast<int>(taken);
}

int Append(GifFileType* file, const GifByteType* bytes, int count) {
    static_cast<std::string*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

} // namespace

Bitmap DecodeGif(std::string_view gif) {
    const auto close = [](GifFileType* file) { DGifCloseFile(file, nullptr); };
    const std::unique_ptr<GifFileType, decltype(close)> file(DGifOpen(&gif, Take, nullptr), close);
    // The handle is tested first, since DGifOpen gives null when it cannot read the header.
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
    // Translates a color index of the file into one of the bitmap's palette. 256 entries cover any
    // value that a pixel byte can have.
    std::array<std::uint8_t, 256> inks{};
    for (int index = 0, last = std::ranges::max(pixels); index <= last; ++index) {
        inks[index] = bitmap.palette.Exact(color(index));
    }
    std::ranges::transform(pixels, bitmap.pixels.begin(),
                           [&](GifByteType index) { return inks[index]; });
    return bitmap;
}

std::string EncodeWithGiflib(const Bitmap& bitmap) {
    std::vector<GifColorType> colors;
    for (const auto [red, green, blue] : bitmap.palette.Colors())
        colors.push_back({red, green, blue});
    // A GIF color table holds a power of two of colors, at least 2. Three colors are padded to 4,
    // for which GifBitSize gives 2 bits, and a single color to 2.
    colors.resize(std::bit_ceil(std::max<std::size_t>(colors.size(), 2)));
    const auto count = static_cast<int>(colors.size());
    const ColorMapObject color_map = {count, GifBitSize(count), false, colors.data()};

    std::string gif;
    GifFileType* const file = EGifOpen(&gif, Append, nullptr);
    EGifPutScreenDesc(file, bitmap.width, bitmap.height, 8, 0, &color_map);
    EGifPutImageDesc(file, 0, 0, bitmap.width, bitmap.height, false, nullptr);
    // It masks the pixels in place, which leaves these as they are.
    EGifPutLine(file, const_cast<GifPixelType*>(bitmap.pixels.data()),
                bitmap.width * bitmap.height);
    // Closing writes the end of the GIF, so `gif` is complete only after this call.
    EGifCloseFile(file, nullptr);
    return gif;
}

} // namespace lumvaro
