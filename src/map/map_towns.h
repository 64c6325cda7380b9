// The towns that are marked on the picture. They have nothing to do with the atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "map/projection.h"
#include "platform/graphics/canvas.h"

namespace lumvaro {

enum TTownKind : std::uint8_t { tnCapital, tnOrdinary, tnSmall, tnComment = 100 };

struct TTown {
    /// From a line such as "Paris 48N52 2E20 CAP", whose last word is "CAP", "SM" or anything else.
    /// A line that starts with "/*" is a comment. A coordinate that cannot be read is 0.
    explicit TTown(std::string_view line);

    std::string FName;
    double FLatitude = 0; // decimal degrees
    double FLongitude = 0;
    TTownKind FKind = tnComment;
};

using MapTowns = std::vector<TTown>;

struct MapTownList {
    MapTowns towns;
    bool cut_short = false; // the file ended in the middle of a line
};

/// The towns of a list file in its order, shared by all callers until the file changes.
/// A file that cannot be read is a `FileError`.
std::shared_ptr<const MapTownList> LoadMapTowns(const std::string& file_name);

/// Marks the towns and, on a picture that is wide enough, names them.
void DrawMapTowns(Canvas& canvas, const Projection& projection, const MapTowns& towns);

} // namespace lumvaro
