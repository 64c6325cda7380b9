/*
 * Finds words by taking them one at a time off the front of a shrinking view. Splitting, counting
 * and picking by number share that step, so their numbering agrees. The characters are not copied,
 * so the caller's buffer must outlive the words returned.
 */
#include "core/words.h"

#include <algorithm>

namespace lumvaro {
namespace {

/// Takes the next word off the front of `rest`. Empty when there is none left.
std::string_view TakeWord(std::string_view& rest, std::string_view delimiters) {
    // When only delimiters are left the search gives `npos`, and the minimum turns that into
    // dropping the whole rest.
    rest.remove_prefix(std::min(rest.find_first_not_of(delimiters), rest.size()));
    const std::string_view word = rest.substr(0, rest.find_first_of(delimiters));
    rest.remove_prefix(word.size());
    return word;
}

} // namespace

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view delimiters) {
    std::vector<std::string_view> words;
    for (std::string_view word; !(word = TakeWord(text, delimiters)).empty();) {
        words.push_back(word);
    }
    return words;
}

int WordCountA(std::string_view text, std::string_view delimiters) {
    return static_cast<int>(SplitWords(text, delimiters).size());
}

std::string_view ExtractWord(int number, std::string_view text, std::string_view delimiters) {
    std::string_view word;
    // A number below 1 skips the loop and gives the empty word.
    for (int taken = 0; taken < number; ++taken) {
        word = TakeWord(text, delimiters);
        if (word.empty()) break;
    }
    return word;
}

int WordPosition(int number, std::string_view text, std::string_view delimiters) {
    const std::string_view word = ExtractWord(number, text, delimiters);
    // The word points into `text`, so the pointer difference is its offset: word 2 of ",a,,b" has
    // offset 4 and position 5.
    return word.empty() ? 0 : static_cast<int>(word.data() - text.data()) + 1;
}

} // namespace lumvaro
