/*
 * Cuts UTF-8 text by whole characters, checking each one before it is copied.
 */
#include "platform/system/utf8.h"

#include <algorithm>
#include <bit>

namespace lumvaro {
namespace {

/// The bytes of the character that `text` starts with; 0 when they are no character.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return 1;
    if (length == 1 || length > 4 || length > text.size()) return 0;

    // The shift binds before `&`: for 2 bytes the mask is 0x1F, so 0xD0 0x96 gives 0x10, then
    // 0x416.
    char32_t code_point = lead & 0x7F >> length;
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return 0;
        code_point = code_point << 6 | (byte & 0x3F);
    }
    // Refuses characters spelled with more bytes than they need: 0xC0 0x80 comes to 0, which is
    // below 0x80.
    constexpr char32_t LeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    return code_point >= LeastOfLength[length] && code_point <= 0x10FFFF && !surrogate ? length : 0;
}

} // namespace

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::string start;
    for (; count > 0 && !text.empty(); --count) {
        const std::size_t length = CharacterLength(text);
        start += length > 0 ? text.substr(0, length) : "?";
        // A bad byte is skipped alone, so reading goes on at the next one.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return start;
}

} // namespace lumvaro
