// Inside the module text has one byte for each character, in Windows-1251. Outside it is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace lumvaro {

char32_t Cp1251ToUnicode(char character);

std::string Cp1251ToUtf8(std::string_view text);

/// A character that the code page lacks, and a byte that is not UTF-8, becomes "?".
std::string Utf8ToCp1251(std::string_view text);

} // namespace lumvaro
