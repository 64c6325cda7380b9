// Between the page's fields and numbers. An entry that cannot be read gives a default, and a notice
// on `page` that says so: otherwise the visitor would take somebody else's map for their own.
#pragma once

#include <string>

#include "platform/forms/form.h"

namespace lumvaro {

int ReadInteger(Form& page, const Edit& edit, int fallback);

/// Hours, ":" and minutes on the 12-hour clock, as a packed value on the 24-hour clock.
double ReadTime(Form& page, const Edit& edit, const ComboBox& half_of_day);
void ShowTime(Edit& edit, ComboBox& half_of_day, int hour, int minute);

/// A packed value, negative for the second side.
double ReadCoordinate(Form& page, const Edit& edit, const ComboBox& side);
/// 0 is shown with the second side.
void ShowCoordinate(Edit& edit, ComboBox& side, double packed);

/// The start of a message about an entry: its field's title and its text.
std::string Cite(const Edit& edit);

} // namespace lumvaro
