/*
 * Builds paths, closed with a backslash, that start from the running executable's folder;
 * ProgramFolder is AppPath with an empty name, which leaves just that folder.
 */
#include "core/app_path.h"

#include "core/text.h"
#include "platform/system/paths.h"

namespace lumvaro {

std::string AddBackslash(std::string_view path) {
    std::string folder(path);
    const bool closed = path.empty() || path.back() == ':' || path.back() == '\\' ||
                        path.back() == '\0' || path.size() == MaxShortText;
    if (!closed) folder += '\\';
    return folder;
}

std::string AppPath(std::string_view name) {
    std::string folder = FolderPart(ExecutablePath());
    folder.back() = '\\';
    return AddBackslash(folder.append(name));
}

std::string ProgramFolder() {
    return AppPath("");
}

} // namespace lumvaro
