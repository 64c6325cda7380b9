/*
 * Splits a posted body into fields at "&" and each field at its first "=", then decodes both
 * halves into a map. One malformed escape discards the whole post.
 */
#include "platform/forms/form_post.h"

#include <algorithm>
#include <charconv>

#include "platform/system/utf8.h"

namespace lumvaro {
namespace {

constexpr std::size_t MaxFieldLength = 255;

/// Takes what stands before the first `separator` off the front of `text`, and the separator too.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    // Without a separator the front is all of the text, and the limit keeps the extra 1 from
    // reaching past its end.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

std::optional<std::string> Decode(std::string_view encoded) {
    std::string utf8;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            utf8 += encoded[i] == '+' ? ' ' : encoded[i];
            continue;
        }
        const std::string_view digits = encoded.substr(i + 1, 2);
        unsigned char byte = 0;
        const char* const end =
            std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        // Exactly two hex digits must follow: "%4" at the end and "%4g" both yield only one.
        if (end - digits.data() != 2) return std::nullopt;
        utf8 += static_cast<char>(byte);
        i += 2;
    }
    // Cut only after decoding, since one character can be spread over several escapes, as in
    // "%C3%A9".
    return FirstCharacters(utf8, MaxFieldLength);
}

} // namespace

std::optional<FormPost> ParseFormPost(std::string_view body) {
    FormPost post;
    while (!body.empty()) {
        std::string_view field = TakeUntil(body, '&');
        // A field without "=" is a name with an empty value.
        const auto name = Decode(TakeUntil(field, '='));
        const auto value = Decode(field);
        if (!name || !value) return std::nullopt;
        post.emplace(*name, *value);
    }
    return post;
}

} // namespace lumvaro
