/*
 * Creates a folder with a random name under the system's temporary directory and removes it with
 * its content on destruction. The path ends in "/", so that Path can simply append a name.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>

#include "platform/system/files.h"
#include "platform/system/random.h"

namespace lumvaro {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / ("lumvaro-" + SecureToken()) / "") {
    fs::create_directory(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports a failure instead of throwing, which a destructor must not
    // do.
    fs::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
    WriteFile(Path(name), content);
    return Path(name);
}

std::vector<std::string> TempFolder::List(std::string_view name) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Path(name))) {
        names.push_back(entry.path().filename());
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(names);
    return names;
}

} // namespace lumvaro
