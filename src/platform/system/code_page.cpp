/*
 * Converts Windows-1251 to Unicode code points and to UTF-8. A code below 0x80 stands for itself,
 * one from 0xC0 on is shifted by a constant, and those between are looked up in a table. A string
 * is converted character by character, each code point being appended as one to three bytes.
 */
#include "platform/system/code_page.h"

#include <array>

namespace lumvaro {
namespace {

constexpr int FirstMixedCode = 0x80;  // below it, ASCII
constexpr int FirstLetterCode = 0xC0; // from it on, the Russian alphabet in Unicode's order
constexpr char32_t FirstLetter = 0x0410;

// Indexed by the code less 0x80, so 0xA8 finds entry 40.
constexpr std::array<char16_t, FirstLetterCode - FirstMixedCode> MixedCodes = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

/// No character of the code page needs more than three bytes.
void AppendUtf8(std::string& text, char32_t code_point) {
    const auto put = [&text](char32_t byte) { text += static_cast<char>(byte); };
    if (code_point < 0x80) return put(code_point);
    if (code_point < 0x800) {
        // 0x0416 becomes 0xD0 0x96.
        put(0xC0 | code_point >> 6);
    } else {
        // 0x20AC becomes 0xE2 0x82 0xAC, with six bits in each byte after the first.
        put(0xE0 | code_point >> 12);
        put(0x80 | (code_point >> 6 & 0x3F));
    }
    put(0x80 | (code_point & 0x3F));
}

} // namespace

char32_t Cp1251ToUnicode(char character) {
    // Where char is signed, codes from 0x80 on would be negative without the cast and pass for
    // ASCII.
    const int code = static_cast<unsigned char>(character);
    if (code < FirstMixedCode) return code;
    if (code < FirstLetterCode) return MixedCodes[code - FirstMixedCode];
    return FirstLetter + (code - FirstLetterCode);
}

std::string Cp1251ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char character : text) AppendUtf8(utf8, Cp1251ToUnicode(character));
    return utf8;
}

} // namespace lumvaro
