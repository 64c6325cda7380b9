#pragma once

#include <map>
#include <string>

namespace lumvaro {

/// The "Name = value" lines of an INI file, whatever section they stand in.
class IniFile {
public:
    /// A file that cannot be read or understood is a `FileError`.
    explicit IniFile(std::string path);

    /// A name that the file lacks is a `FileError` that names it.
    const std::string& Value(const std::string& name) const;

private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

} // namespace lumvaro
