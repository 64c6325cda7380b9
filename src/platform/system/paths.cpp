/*
 * Takes paths apart at one shared cut, right behind the last separator of either kind, and asks
 * Linux where the program or library holding this code lies.
 */
#include "platform/system/paths.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <filesystem>

namespace lumvaro {
namespace {

std::size_t FileNameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

} // namespace

std::string NativePath(std::string_view path) {
    std::string native(path);
    std::ranges::replace(native, '\\', '/');
    return native;
}

std::string FolderPart(std::string_view path) {
    return std::string(path.substr(0, FileNameStart(path)));
}

std::string FileNamePart(std::string_view path) {
    return std::string(path.substr(FileNameStart(path)));
}

// The dot is looked for in the name alone, so "a.b/c" with ".gif" gives "a.b/c.gif"; without a
// dot, `rfind` gives `npos` and the whole name is kept.
std::string WithExtension(std::string_view path, std::string_view extension) {
    const std::string name = FileNamePart(path);
    return FolderPart(path).append(name, 0, name.rfind('.')).append(extension);
}

std::string ExecutablePath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::string LibraryPath() {
    // Its address lies inside whichever program or library this code was linked into, and that is
    // what `dladdr1` looks up.
    static const char landmark = 0;
    Dl_info info{};
    link_map* object = nullptr;
    if (dladdr1(&landmark, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) == 0) {
        return {};
    }
    // The loader lists the program itself under the empty name.
    const std::string_view name = object->l_name;
    return name.empty() ? std::string() : std::filesystem::absolute(name).string();
}

} // namespace lumvaro
