#pragma once

#include <string>
#include <string_view>

namespace lumvaro {

/// `text` in a form that is safe between tags and inside a quoted attribute.
std::string EscapeHtml(std::string_view text);

/// ` name="value"`, with the value escaped.
std::string Attribute(std::string_view name, std::string_view value);

} // namespace lumvaro
