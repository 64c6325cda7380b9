#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/color.h"

namespace lumvaro {

/// The colours of one bitmap, at most 256, gathered while it is drawn. Colours that are asked for
/// by name stay exact, because the shades of smoothed edges may never take the last entries.
class Palette {
public:
    /// Adds `color` if it is new. Only a full palette answers with its nearest instead.
    std::uint8_t Exact(Color color);

    /// An entry within `tolerance` of `color`, as a distance in the RGB cube. Where there is none,
    /// a new one while shades have room, and then the nearest.
    std::uint8_t Shade(Color color, int tolerance);

    /// The palette must not be empty.
    std::uint8_t Nearest(Color color) const;

    std::span<const Color> Colors() const { return colors_; }

private:
    std::uint8_t Find(Color color, int tolerance, std::size_t capacity);

    std::vector<Color> colors_;
};

} // namespace lumvaro
