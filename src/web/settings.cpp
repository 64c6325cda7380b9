/*
 * Reads the module's settings from an INI file, resolving relative paths against its folder and
 * closing folders with a slash.
 */
#include "web/settings.h"

#include "platform/system/ini_file.h"
#include "platform/system/paths.h"

namespace lumvaro {
namespace {

// Both "data" and "data/" give "data/", so a file name can be appended directly.
std::string AsFolder(const std::string& path) {
    return path.ends_with('/') ? path : path + '/';
}

} // namespace

ModuleSettings ReadSettings(const std::string& file_name) {
    const IniFile ini(file_name);
    const auto path = [&](const std::string& name) {
        const std::string native = NativePath(ini.Value(name));
        return native.starts_with('/') ? native : FolderPart(file_name) + native;
    };
    // `TempFolderURL` gets its closing slash but skips `path`, which would put a folder in front
    // of it.
    return {
        .DataFolder = AsFolder(path("DataFolder")),
        .WorldMapFile = path("WorldMapFile"),
        .MapTownsFile = path("MapTownsFile"),
        .TempFolder = AsFolder(path("TempFolder")),
        .TempFolderURL = AsFolder(ini.Value("TempFolderURL")),
        .CreditText = ini.Value("CreditText"),
        .CreditURL = ini.Value("CreditURL"),
    };
}

} // namespace lumvaro
