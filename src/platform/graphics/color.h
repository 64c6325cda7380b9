/*
 * Holds a colour as three bytes, equal only when all three match, with constants for common ones.
 */
#pragma once

#include <cstdint>

namespace lumvaro {

struct Color {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    bool operator==(const Color&) const = default;
};

inline constexpr Color Black = {0, 0, 0};
inline constexpr Color White = {255, 255, 255};
inline constexpr Color Red = {255, 0, 0};
// Half intensity, like "green" in CSS, where 255 is "lime".
inline constexpr Color Green = {0, 128, 0};
inline constexpr Color Blue = {0, 0, 255};
inline constexpr Color Yellow = {255, 255, 0};
inline constexpr Color Aqua = {0, 255, 255};

} // namespace lumvaro
