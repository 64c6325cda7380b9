/*
 * Finds free names for new picture files and writes bitmaps as GIF files. A name is drawn at
 * random and counts only once its file has been claimed, so the path that is returned already
 * belongs to an existing file.
 */
#include "map/picture_files.h"

#include "platform/graphics/gif.h"
#include "platform/system/clock.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/random.h"

namespace lumvaro {
namespace {

constexpr int NumberRanges[] = {9000, 900'000, 900'000'000};
constexpr int DrawsInEachRange = 200;

} // namespace

std::string MakeUniqueFileName(const std::string& folder, std::string_view prefix,
                               std::string_view extension) {
    const LocalTime today = LocalNow();
    const std::string stem = folder + std::to_string(today.month) + "_" +
                             std::to_string(today.day) + "_" + std::string(prefix);
    // The ranges are tried from small to large, which keeps names short while few are taken. After
    // 3 * 200 = 600 failed claims the search gives up.
    for (const int range : NumberRanges) {
        for (int draw = 0; draw < DrawsInEachRange; ++draw) {
            std::string name = stem + std::to_string(RandomBelow(range)) + std::string(extension);
            if (ClaimFile(name)) return name;
        }
    }
    throw FileError("create", stem + "*" + std::string(extension), "no name is free");
}

void SaveBitmapAsGif(const Bitmap& bitmap, std::string_view file_name) {
    const std::string path = WithExtension(file_name, ".gif");
    try {
        WriteFile(path, EncodeGif(bitmap));
    } catch (...) {
        // The write may have failed halfway, so what there is of the file goes before the error
        // travels on.
        DiscardFile(path);
        throw;
    }
}

} // namespace lumvaro
