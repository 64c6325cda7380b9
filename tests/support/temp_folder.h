#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumvaro {

/// A new, empty folder that goes away with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The path of `name` in the folder; without a name, the folder's own with a closing "/".
    std::string Path(std::string_view name = "") const { return path_ + std::string(name); }

    /// Gives the file's path.
    std::string Write(std::string_view name, std::string_view content) const;

    /// What the folder, or a folder in it, holds, sorted.
    std::vector<std::string> List(std::string_view name = "") const;

private:
    std::string path_;
};

} // namespace lumvaro
