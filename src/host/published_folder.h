#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/descriptor.h"

namespace lumvaro {

struct PublishedFile {
    Descriptor file;
    std::uint64_t size;
};

/// The GIF files of one folder, under the path of a URL. Nothing else can be had.
class PublishedFolder {
public:
    /// Both end with "/". Of `url` only the path counts, and it can be given alone.
    PublishedFolder(std::string folder, std::string_view url);

    /// The picture at the request path `path`, if there is one.
    std::optional<PublishedFile> Open(std::string_view path) const;

private:
    std::string folder_;
    std::string url_path_;
};

} // namespace lumvaro
