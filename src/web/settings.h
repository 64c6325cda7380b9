#pragma once

#include <string>

namespace lumvaro {

/// Folders, and the URL of one, end with a separator.
struct ModuleSettings {
    std::string DataFolder; // of the atlas
    std::string WorldMapFile;
    std::string MapTownsFile;
    std::string TempFolder;    // where the pictures are written
    std::string TempFolderURL; // where the web server publishes them
    std::string CreditText;
    std::string CreditURL;
};

/// From an INI file in UTF-8. A relative path starts at that file's folder.
/// A missing file or setting is a `FileError` that names it.
ModuleSettings ReadSettings(const std::string& file_name);

} // namespace lumvaro
