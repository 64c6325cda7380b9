/*
 * Escapes text for use in HTML and builds quoted attributes from it.
 */
#include "platform/forms/html.h"

#include <fmt/core.h>

namespace lumvaro {

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            // Control characters, line breaks included, become spaces. Without the cast, the bytes
            // of non-ASCII characters would be negative where `char` is signed, and would be lost
            // as well.
            default: escaped += static_cast<unsigned char>(character) < ' ' ? ' ' : character;
        }
    }
    return escaped;
}

std::string Attribute(std::string_view name, std::string_view value) {
    return fmt::format(" {}=\"{}\"", name, EscapeHtml(value));
}

} // namespace lumvaro
