#pragma once

#include <initializer_list>
#include <string>

#include "core/multi_file.h"

namespace lumvaro {

/// The content of a `TMultiFile` with these plain lines.
inline std::string ScrambledFile(std::initializer_list<std::string_view> lines) {
    std::string content;
    for (const std::string_view line : lines) content += Scramble(line) + "\r\n";
    return content;
}

} // namespace lumvaro
