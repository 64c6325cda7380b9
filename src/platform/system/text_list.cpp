/*
 * Packs texts end to end into one buffer and keeps a view of each.
 */
#include "platform/system/text_list.h"

namespace lumvaro {

TextList::TextList(const std::vector<std::string>& texts) {
    std::size_t length = 0;
    for (const std::string& text : texts) length += text.size();
    // Sized once, before any view is made: growing later could move the characters and leave the
    // views dangling.
    characters_.resize(length);
    texts_.reserve(texts.size());

    char* next = characters_.data();
    for (const std::string& text : texts) {
        texts_.emplace_back(next, text.size());
        next += text.copy(next, text.size());
    }
}

} // namespace lumvaro
