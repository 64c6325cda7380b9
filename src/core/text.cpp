/*
 * Edits byte strings: changes case, pads, deletes, replaces, shortens, and translates DOS Cyrillic
 * bytes to Windows ones. Most results are new strings, but the trimmed text is a view into the
 * caller's buffer, and removing the last character works on the caller's string itself.
 */
#include "core/text.h"

#include <algorithm>
#include <array>

namespace lumvaro {
namespace {

// Expects 0 to 255. The letters are moved in blocks, 128 to 192 and 224 to 240 for example, and
// only the codes from 240 need a table.
int DosToWinCode(int code) {
    constexpr std::array<int, 16> From240 = {161, 191, 171, 187, 34, 34,  32,  32,
                                             176, 183, 183, 32,  32, 164, 183, 32};
    if (code < 128) return code;
    if (code < 176) return code + 64; // the capitals and the first sixteen small letters
    if (code < 224) return ' ';
    if (code < 240) return code + 16; // the last sixteen small letters
    return From240[code - 240];
}

} // namespace

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& character : upper) {
        if (character >= 'a' && character <= 'z') character -= 'a' - 'A';
    }
    return upper;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::string PadLeftCh(std::string_view text, char fill, std::size_t width) {
    // Taking the smaller size keeps the unsigned subtraction from wrapping, so a text longer than
    // `width` comes back whole.
    return std::string(width - std::min(width, text.size()), fill).append(text);
}

std::string DelChar(std::string_view text, char character) {
    return DelCharsA(text, {&character, 1});
}

std::string DelCharsA(std::string_view text, std::string_view characters) {
    std::string kept(text);
    std::erase_if(kept, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return kept;
}

std::string ReplaceFirst(std::string_view old_part, std::string_view new_part,
                         std::string_view text) {
    // An empty `old_part` would be found at 0 and put `new_part` in front, so it counts as not
    // found.
    const std::size_t start = old_part.empty() ? std::string_view::npos : text.find(old_part);
    if (start == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, start))
        .append(new_part)
        .append(text.substr(start + old_part.size()));
}

std::string EllipsizeS(std::string_view text, int max_length) {
    if (std::ssize(text) <= max_length) return std::string(text);
    // The clamp keeps the length from going negative, so a limit below 2 leaves just "..". With a
    // limit of 5, "abcdefg" becomes "abc..".
    return std::string(text.substr(0, std::max(max_length, 2) - 2)) + "..";
}

std::string& DeleteLastChar(std::string& text) {
    if (!text.empty()) text.pop_back();
    return text;
}

std::string DosToWinCyr(std::string_view text) {
    std::string translated(text);
    for (char& character : translated) {
        // Without the unsigned step, bytes from 128 would be negative where `char` is signed, and
        // would pass as ASCII.
        character = static_cast<char>(DosToWinCode(static_cast<unsigned char>(character)));
    }
    return translated;
}

} // namespace lumvaro
