#include "platform/system/ini_file.h"

#include <ini.h>

#include <algorithm>
#include <utility>

#include "platform/system/error.h"
#include "platform/system/text_reader.h"

namespace lumvaro {
namespace {

int KeepValue(void* values, const char* /*section*/, const char* name, const char* value) {
    (*static_cast<std::map<std::string, std::string>*>(values))[name] = value;
    return 1;
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    // The parser would cut a line that overflows its buffer, line end and closing zero included.
    const int max_length = ini_max_line - 3;
    std::string text;
    int number = 0;
    for (const std::string& line : ReadTextLines(path_)) {
        ++number;
        if (std::ssize(line) > max_length) {
            throw FileError("read", path_,
                            "line " + std::to_string(number) + " is longer than " +
                                std::to_string(max_length) + " bytes");
        }
        // It would also take an indented line for more of the value above.
        text.append(line, std::min(line.find_first_not_of(" \t"), line.size())) += '\n';
    }
    if (const int bad_line = ini_parse_string(text.c_str(), KeepValue, &values_)) {
        throw FileError("read", path_,
                        "line " + std::to_string(bad_line) + " is not of the form Name = value");
    }
}

const std::string& IniFile::Value(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        throw FileError("use", path_, "the setting " + name + " is missing");
    }
    return found->second;
}

} // namespace lumvaro
