#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/graphics/bitmap.h"

namespace lumvaro {

/// An SVG picture. A file is parsed once and rendered once for each size, for the whole process,
/// until the file changes. Safe on any thread.
class VectorPicture {
public:
    /// A file that is missing or is not an SVG is a `FileError`.
    static std::shared_ptr<const VectorPicture> Load(const std::string& path);

    ~VectorPicture();

    /// Stretched to this size over white. The bitmap lives as long as the picture.
    const Bitmap& Rendered(int width, int height) const;

private:
    class Document;

    explicit VectorPicture(const std::string& path);

    std::unique_ptr<Document> document_;
    mutable std::mutex mutex_;
    mutable std::map<std::pair<int, int>, Bitmap> rendered_;
};

} // namespace lumvaro
