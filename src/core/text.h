// Small edits of text that has one byte for each character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumvaro {

/// The length at which a line of a plain data file is cut when it comes in.
inline constexpr std::size_t MaxShortText = 255;

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Changes the ASCII letters only.
std::string UpperCase(std::string_view text);

std::string_view TrimTrailingBlanks(std::string_view text);

/// `text` filled on the left up to `width`.
std::string PadLeftCh(std::string_view text, char fill, std::size_t width);

/// `text` without any `character`.
std::string DelChar(std::string_view text, char character);

/// `text` without any of `characters`.
std::string DelCharsA(std::string_view text, std::string_view characters);

std::string ReplaceFirst(std::string_view old_part, std::string_view new_part,
                         std::string_view text);

/// `text` if it fits `max_length`, otherwise as much of its start as fits with ".." behind it.
std::string EllipsizeS(std::string_view text, int max_length);

/// Shortens `text` itself, and returns it.
std::string& DeleteLastChar(std::string& text);

/// From the DOS Cyrillic code page to Windows-1251. Box-drawing characters become blanks.
std::string DosToWinCyr(std::string_view text);

} // namespace lumvaro
