// Whole HTML documents, in UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/form.h"

namespace lumvaro {

/// What one answer adds to the form.
struct FormFrame {
    std::string action;      // the URL that the page posts to
    std::string version;     // from `PageVersion`
    std::string_view notice; // leads the alert, unless it is empty
    bool allow_back;         // without it, the page undoes a step back in the browser's history
};

std::string FormHtml(const Form& form, const FormFrame& frame);

/// A page with nothing but an alert.
std::string MessageHtml(std::string_view message);

} // namespace lumvaro
