#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lumvaro {

/// The fields of a post by name, in valid UTF-8 and cut at 255 characters.
using FormPost = std::map<std::string, std::string, std::less<>>;

/// From a body of the type application/x-www-form-urlencoded in UTF-8. Nothing when it is
/// malformed. Of a repeated field the first counts.
std::optional<FormPost> ParseFormPost(std::string_view body);

} // namespace lumvaro
