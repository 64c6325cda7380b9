// The names of places have one byte for each character, in Windows-1251. The page is in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace lumvaro {

char32_t Cp1251ToUnicode(char character);

std::string Cp1251ToUtf8(std::string_view text);

} // namespace lumvaro
