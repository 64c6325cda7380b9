// A badge is a body's symbol in a disc, and tells whose line it sits on.
#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/canvas.h"

namespace lumvaro {

/// The centre of a badge that has been drawn.
using TPlacedBadge = Point;

struct Badge {
    std::string_view glyph; // in `BadgeFont`
    Color glyph_color;
    Color fill;
    Color outline;
};

/// In pixels, of any length.
struct Direction {
    double x;
    double y;
};

/// Draws `badge` around `centre`, lifted if need be to stay above the bottom of `picture`.
void DrawGlyphBadge(Canvas& canvas, Point centre, const Rect& picture, const Badge& badge);

/// `centre`, moved one step along `direction` if a placed badge lies within `min_distance` of it.
/// It moves only once, so in a crowd it can still land on another.
Point ShiftBadgeFromPlaced(const std::vector<TPlacedBadge>& placed, Point centre,
                           Direction direction, int min_distance);

double Distance(Point a, Point b);

} // namespace lumvaro
