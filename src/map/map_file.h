#pragma once

#include <memory>
#include <string>

#include "map/projection.h"
#include "platform/graphics/vector_picture.h"

namespace lumvaro {

/// A map picture in equirectangular projection, and where its edges lie.
struct TMapFile {
    /// A file that is missing or is not an SVG is a `FileError`.
    void LoadFromFile(const std::string& file_name) { FPicture = VectorPicture::Load(file_name); }

    std::shared_ptr<const VectorPicture> FPicture;
    TMapBounds FBounds{};
};

} // namespace lumvaro
