/*
 * Gathers colours in a list whose positions are the pixel values. A search takes a colour that is
 * already there, then one that is near enough, then adds a new one, and at the caller's limit
 * settles for the nearest. Entries are only appended, so an index stays valid.
 */
#include "platform/graphics/palette.h"

#include <algorithm>

namespace lumvaro {
namespace {

constexpr std::size_t Capacity = 256;
// Shades add nothing from 224 entries on.
constexpr std::size_t KeptForExactColors = 32;

int SquaredDistance(Color a, Color b) {
    const auto squared = [](int difference) { return difference * difference; };
    return squared(a.red - b.red) + squared(a.green - b.green) + squared(a.blue - b.blue);
}

} // namespace

std::uint8_t Palette::Exact(Color color) {
    return Find(color, 0, Capacity);
}

std::uint8_t Palette::Shade(Color color, int tolerance) {
    return Find(color, tolerance, Capacity - KeptForExactColors);
}

std::uint8_t Palette::Nearest(Color color) const {
    const auto distance = [color](Color entry) { return SquaredDistance(entry, color); };
    return static_cast<std::uint8_t>(std::ranges::min_element(colors_, {}, distance) -
                                     colors_.begin());
}

std::uint8_t Palette::Find(Color color, int tolerance, std::size_t capacity) {
    const auto known = std::ranges::find(colors_, color);
    if (known != colors_.end()) return static_cast<std::uint8_t>(known - colors_.begin());
    if (!colors_.empty()) {
        const std::uint8_t nearest = Nearest(color);
        // Squares are compared, which saves the root: at tolerance 7, a difference of (4, 4, 4)
        // gives 48 <= 49 and is near enough.
        const bool near_enough = SquaredDistance(colors_[nearest], color) <= tolerance * tolerance;
        if (near_enough || colors_.size() >= capacity) return nearest;
    }
    colors_.push_back(color);
    return static_cast<std::uint8_t>(colors_.size() - 1);
}

} // namespace lumvaro
