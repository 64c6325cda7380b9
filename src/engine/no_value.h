#pragma once

namespace lumvaro {

/// Marks a coordinate, instant or zone that was not computed or not found. Test for it before use.
inline constexpr double NoValue = 1e10;

/// Whether none of `values` is `NoValue`, which a float holds exactly too.
constexpr bool Known(auto... values) {
    return ((values != NoValue) && ...);
}

} // namespace lumvaro
