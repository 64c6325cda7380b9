#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumvaro {

/// Up to `count` whole characters of UTF-8 `text`. A byte that is not UTF-8 becomes "?".
std::string FirstCharacters(std::string_view text, std::size_t count);

} // namespace lumvaro
