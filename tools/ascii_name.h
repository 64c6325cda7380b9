#pragma once

#include <string>

namespace lumvaro {

/// UTF-8 `name` without its accents, or `fallback` when that leaves no name in ASCII, as with
/// another script.
std::string AsciiName(const std::string& name, const std::string& fallback);

} // namespace lumvaro
