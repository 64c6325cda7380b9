/*
 * Turns what a visitor typed into numbers and back. A time or a coordinate sits in two controls, a
 * text and a list, which its reader combines and its writer splits again. An unreadable text does
 * not stop a reader: it goes on with a default and quotes the text in a notice.
 */
#include "web/entries.h"

#include <array>
#include <charconv>

#include "core/arithmetic.h"
#include "core/clock12.h"
#include "core/number_reading.h"
#include "core/text.h"
#include "platform/system/utf8.h"

namespace lumvaro {
namespace {

constexpr int PmItem = 1;
// Item 1 is "S" for a latitude and "W" for a longitude or a zone.
constexpr int NegativeSide = 1;

void NoteUnreadable(Form& page, const Edit& edit, const std::string& used) {
    page.ShowNotice(Cite(edit) + " could not be read, so " + used + " was used.");
}

/// Blanks are ignored, and a ":" can stand for the point.
bool ReadPacked(const Edit& edit, double& packed, double fallback) {
    // Minutes stay the digits after the point: "9:30" becomes 9.30, not 9.5.
    return StrToRealDef(ReplaceFirst(":", ".", DelChar(edit.Text, ' ')), packed, fallback);
}

} // namespace

int ReadInteger(Form& page, const Edit& edit, int fallback) {
    int value = 0;
    if (StrToIntTrim(edit.Text, value)) return value;
    NoteUnreadable(page, edit, std::to_string(fallback));
    return fallback;
}

double ReadTime(Form& page, const Edit& edit, const ComboBox& half_of_day) {
    double time = 0;
    if (!ReadPacked(edit, time, 12)) {
        NoteUnreadable(page, edit,
                       "12:00 " + std::string(half_of_day.Items.at(half_of_day.ItemIndex)));
    }
    return HourFrom12(half_of_day.ItemIndex == PmItem, time);
}

void ShowTime(Edit& edit, ComboBox& half_of_day, int hour, int minute) {
    const Time12 time = HourTo12(hour);
    // The padding matters when this is read back: 9:05 written as "9:5" would become 9.5, the same
    // number as 9:50.
    edit.Text =
        std::to_string(TruncToInt(time.hour)) + ":" + PadLeftCh(std::to_string(minute), '0', 2);
    half_of_day.ItemIndex = time.pm ? PmItem : 0;
}

double ReadCoordinate(Form& page, const Edit& edit, const ComboBox& side) {
    double packed = 0;
    if (!ReadPacked(edit, packed, 0)) NoteUnreadable(page, edit, "0");
    return side.ItemIndex == NegativeSide ? -packed : packed;
}

void ShowCoordinate(Edit& edit, ComboBox& side, double packed) {
    std::array<char, 32> digits{};
    // The text has no sign, the list carries it: -74 is shown as "74.0000" and the second side.
    edit.Text.assign(digits.begin(), std::to_chars(digits.begin(), digits.end(), std::abs(packed),
                                                   std::chars_format::fixed, 4)
                                         .ptr);
    side.ItemIndex = packed > 0 ? 0 : NegativeSide;
}

std::string Cite(const Edit& edit) {
    constexpr std::size_t MaxQuoted = 40;
    const std::string quoted = FirstCharacters(edit.Text, MaxQuoted);
    return std::string(edit.Title) + ": \"" + quoted + (quoted == edit.Text ? "\"" : "..\"");
}

} // namespace lumvaro
