#include "host/published_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

namespace lumvaro {
namespace {

std::string_view PathOfUrl(std::string_view url) {
    const std::size_t slashes = url.find("//");
    if (slashes == std::string_view::npos) return url;
    return url.substr(std::min(url.find('/', slashes + 2), url.size() - 1));
}

/// Without a separator, an escape or a second point, a name cannot lead anywhere else.
bool IsPictureName(std::string_view name) {
    constexpr std::string_view Extension = ".gif";
    if (!name.ends_with(Extension)) return false;
    name.remove_suffix(Extension.size());
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

PublishedFolder::PublishedFolder(std::string folder, std::string_view url)
    : folder_(std::move(folder)), url_path_(PathOfUrl(url)) {}

std::optional<PublishedFile> PublishedFolder::Open(std::string_view path) const {
    if (!path.starts_with(url_path_)) return std::nullopt;
    const std::string name(path.substr(url_path_.size()));
    if (!IsPictureName(name)) return std::nullopt;

    // A link could lead out of the folder, and opening a pipe would wait.
    Descriptor file(open((folder_ + name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return PublishedFile{std::move(file), static_cast<std::uint64_t>(status.st_size)};
}

} // namespace lumvaro
