// A word is a run of characters that are not among the `delimiters`, so there are no empty words:
// over "," the text ",a,,b," has two. Words are numbered from 1, and are views into the text.
#pragma once

#include <string_view>
#include <vector>

namespace lumvaro {

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view delimiters);

int WordCountA(std::string_view text, std::string_view delimiters);

/// Empty when there is no word `number`.
std::string_view ExtractWord(int number, std::string_view text, std::string_view delimiters);

/// Where word `number` starts, counted from 1; 0 when there is no such word.
int WordPosition(int number, std::string_view text, std::string_view delimiters);

} // namespace lumvaro
