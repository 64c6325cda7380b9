#include "platform/graphics/gif.h"

#include <cgif.h>

#include <limits>
#include <new>

#include "platform/system/error.h"

namespace lumvaro {
namespace {

int Append(void* gif, const std::uint8_t* bytes, std::size_t count) noexcept {
    try {
        static_cast<std::string*>(gif)->append(reinterpret_cast<const char*>(bytes), count);
        return 0;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

} // namespace

std::string EncodeGif(const Bitmap& bitmap) {
    constexpr int MaxSide = std::numeric_limits<std::uint16_t>::max();
    if (bitmap.width > MaxSide || bitmap.height > MaxSide) {
        throw Error("The picture is too large for a GIF.");
    }
    std::vector<std::uint8_t> palette;
    for (const auto [red, green, blue] : bitmap.palette.Colors()) {
        palette.insert(palette.end(), {red, green, blue});
    }

    std::string gif;
    CGIF_Config config = {
        .pGlobalPalette = palette.data(),
        .width = static_cast<std::uint16_t>(bitmap.width),
        .height = static_cast<std::uint16_t>(bitmap.height),
        .numGlobalPaletteEntries = static_cast<std::uint16_t>(bitmap.palette.Colors().size()),
        .pWriteFn = Append,
        .pContext = &gif,
    };
    // The encoder only reads the pixels.
    CGIF_FrameConfig frame = {.pImageData = const_cast<std::uint8_t*>(bitmap.pixels.data())};

    CGIF* const encoder = cgif_newgif(&config);
    const bool added = encoder != nullptr && cgif_addframe(encoder, &frame) == CGIF_OK;
    const bool closed = encoder != nullptr && cgif_close(encoder) == CGIF_OK;
    if (!added || !closed) throw Error("The picture cannot be turned into a GIF.");
    return gif;
}

} // namespace lumvaro
