// Paths as text. Everywhere in this layer both "\" and "/" separate folders.
#pragma once

#include <string>
#include <string_view>

namespace lumvaro {

/// `path` as the operating system takes it.
std::string NativePath(std::string_view path);

/// Up to and including the last separator; empty when there is none.
std::string FolderPart(std::string_view path);

/// What follows the last separator.
std::string FileNamePart(std::string_view path);

/// `path` with `extension` (such as ".gif") in place of its own, or added when it has none.
std::string WithExtension(std::string_view path, std::string_view extension);

/// The full path of the running program.
std::string ExecutablePath();

/// The full path of the shared library that this code was linked into; empty in a program.
std::string LibraryPath();

} // namespace lumvaro
