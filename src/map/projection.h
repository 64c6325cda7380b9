#pragma once

#include "engine/interpolation.h"
#include "platform/graphics/geometry.h"

namespace lumvaro {

/// The edges of a map in degrees, east and north positive.
struct TMapBounds {
    double West;
    double North;
    double East;
    double South;
};

/// The world map reaches a little beyond the globe on three sides.
inline constexpr TMapBounds WorldMapBounds = {-180.60242324335462, 90.4, 180, -90.7};

/// The equirectangular projection of `bounds` onto the pixels of `rect`, all four edges included.
struct Projection {
    Rect rect;
    TMapBounds bounds;

    int Column(double longitude) const {
        return ScaleToInt(rect.left, rect.right, bounds.West, bounds.East, longitude);
    }

    int Row(double latitude) const {
        return ScaleToInt(rect.bottom, rect.top, bounds.South, bounds.North, latitude);
    }

    /// 0 is the bottom row and 1 the top one.
    int RowAtHeight(double fraction) const {
        return ScaleToInt(rect.bottom, rect.top, 0, 1, fraction);
    }

    bool IsOnPicture(Point p) const {
        return p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom;
    }

    bool IsStrictlyInside(Point p) const {
        return p.x > rect.left && p.x < rect.right && p.y > rect.top && p.y < rect.bottom;
    }
};

} // namespace lumvaro
