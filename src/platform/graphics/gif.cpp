/*
 * Encodes a palette bitmap as a GIF held in memory. giflib passes its output to a callback that
 * appends to a string, while the screen, the image and then the rows are put in that order. A
 * failed step only returns false, so that the encoder is closed before anything is thrown.
 */
#include "platform/graphics/gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <new>

#include "platform/system/error.h"

namespace lumvaro {
namespace {

constexpr int MaxSide = std::numeric_limits<std::uint16_t>::max();
constexpr int BitsPerChannel = 8;

// Called from C code, which no exception may cross. A count below the one asked for tells giflib
// that the write failed.
int Append(GifFileType* encoder, const GifByteType* bytes, int count) noexcept {
    try {
        static_cast<std::string*>(encoder->UserData)
            ->append(reinterpret_cast<const char*>(bytes), count);
        return count;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

bool PutPicture(GifFileType* encoder, const Bitmap& bitmap) {
    std::vector<GifColorType> colors;
    for (const auto [red, green, blue] : bitmap.palette.Colors()) {
        colors.push_back({red, green, blue});
    }
    // A GIF colour table has a power of two of entries: 5 colours are padded with black to 8, and
    // an empty palette still gets 2.
    colors.resize(std::max<std::size_t>(std::bit_ceil(colors.size()), 2)); // 2, 4, 8 and so on
    const auto count = static_cast<int>(colors.size());
    const ColorMapObject table = {count, GifBitSize(count), false, colors.data()};
    if (!EGifPutScreenDesc(encoder, bitmap.width, bitmap.height, BitsPerChannel, 0, &table) ||
        !EGifPutImageDesc(encoder, 0, 0, bitmap.width, bitmap.height, false, nullptr)) {
        return false;
    }

    std::vector<GifPixelType> row(bitmap.width); // a copy, as the encoder writes to it
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.pixels[bitmap.Offset({0, y})], row.size(), row.data());
        if (!EGifPutLine(encoder, row.data(), bitmap.width)) return false;
    }
    return true;
}

} // namespace

std::string EncodeGif(const Bitmap& bitmap) {
    if (bitmap.width > MaxSide || bitmap.height > MaxSide) {
        throw Error("The picture is too large for a GIF.");
    }
    std::string gif;
    GifFileType* const encoder = EGifOpen(&gif, Append, nullptr);
    const bool put = encoder != nullptr && PutPicture(encoder, bitmap);
    // Done after a failed picture too, as closing also frees the encoder.
    const bool closed = encoder != nullptr && EGifCloseFile(encoder, nullptr) == GIF_OK;
    if (!put || !closed) throw Error("The picture cannot be turned into a GIF.");
    return gif;
}

} // namespace lumvaro
