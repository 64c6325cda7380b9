// Whole HTML documents, in UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/form.h"

namespace lumvaro {

/// `action` is the URL that the page posts to. Without `allow_back`, the page undoes a step back
/// in the browser's history.
std::string FormHtml(const Form& form, std::string_view action, bool allow_back);

/// A page with nothing but an alert.
std::string MessageHtml(std::string_view message);

} // namespace lumvaro
