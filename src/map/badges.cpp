/*
 * Draws a symbol in a disc, and moves a wanted centre away from badges already placed. The caller
 * shifts first, then draws, and keeps the list of placed centres itself.
 */
#include "map/badges.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "map/fonts.h"

namespace lumvaro {

void DrawGlyphBadge(Canvas& canvas, Point centre, const Rect& picture, const Badge& badge) {
    const Font& font = BadgeFont();
    const int width = font.TextWidth(badge.glyph);
    const int height = font.TextHeight();
    Point corner = {centre.x - width / 2, centre.y - height / 2};
    // With a bottom of 400, a height of 15 and a centre at 398, the corner rises from 391 to 384,
    // and the disc ends exactly at 400.
    if (corner.y + height > picture.bottom) corner.y = picture.bottom - height - 1;

    // A narrow glyph gets a round disc all the same.
    const int side = 1 + std::max(height - width, 0) / 2;
    // For a glyph 9 wide and 15 high, `side` is 4, and the disc measures 17 both ways.
    canvas.Ellipse({corner.x - side, corner.y - 1, corner.x + width + side, corner.y + height + 1},
                   badge.fill, badge.outline);
    canvas.TextOut(corner, badge.glyph, font, badge.glyph_color);
}

Point ShiftBadgeFromPlaced(const std::vector<TPlacedBadge>& placed, Point centre,
                           Direction direction, int min_distance) {
    const double length = std::abs(direction.x) + std::abs(direction.y);
    const auto too_near = [&](TPlacedBadge other) {
        return Distance(other, centre) <= min_distance;
    };
    // A zero direction offers no way out, and would divide by zero below.
    if (length == 0 || std::ranges::none_of(placed, too_near)) return centre;

    // The step is shared between the axes: with a distance of 10, direction (1, 1) moves the
    // centre by 6 and 6.
    const double step = 1.2 * min_distance;
    return {centre.x + RoundToInt(step * direction.x / length),
            centre.y + RoundToInt(step * direction.y / length)};
}

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace lumvaro
