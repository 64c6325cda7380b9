#pragma once

#include <string>
#include <string_view>

namespace lumvaro {

/// `path` with "\" added, unless it is empty, ends with ":", "\" or a zero, or has no room left.
std::string AddBackslash(std::string_view path);

/// The folder `name` beside the program that hosts the module, ending with "\".
std::string AppPath(std::string_view name);

/// The host program's own folder, ending with "\". The start-up and shut-down files lie here.
std::string ProgramFolder();

} // namespace lumvaro
