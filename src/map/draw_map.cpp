/*
 * Paints from back to front: the map picture if there is one, the towns, then the lines of the
 * bodies. One `MapSheet` goes through all the line calls and gathers the badge centres, so that
 * later badges can avoid earlier ones.
 */
#include "map/draw_map.h"

#include "engine/angles.h"
#include "map/lines.h"

namespace lumvaro {
namespace {

// The fraction is a height on the picture: curves are labelled halfway up, both kinds of meridian
// near the top.
constexpr BadgeStyle AscDscBadges = {.glyph_color = Red, .fill = Yellow, .label_fraction = 0.5};
constexpr BadgeStyle McBadges = {.glyph_color = White, .fill = Black, .label_fraction = 0.97};
constexpr BadgeStyle IcBadges = {.glyph_color = Aqua, .fill = Black, .label_fraction = 0.97};

Ecliptic PositionOf(const TChartRec& chart, TPointIndex body) {
    return {ChartValue(chart, vkLon, body), ChartValue(chart, vkLat, body)};
}

/// A body anti-culminates where its antipode culminates, so the latitude changes sign too.
Ecliptic Antipode(const Ecliptic& position) {
    // Longitude 250 and latitude 3 become 70 and -3. An unknown latitude must stay `NoValue`,
    // since its negative would pass for a real one.
    return {ModReal(360, position.longitude + 180),
            Known(position.latitude) ? -position.latitude : NoValue};
}

} // namespace

void DrawMap(Canvas& canvas, const Rect& rect, const TMapFile& map, const MapTowns& towns,
             const TChartRec& chart, bool rise_set_mode) {
    MapSheet sheet = {canvas, {rect, map.FBounds}};
    if (map.FPicture) canvas.StretchDraw(rect, *map.FPicture);
    DrawMapTowns(canvas, sheet.projection, towns);

    // Each pair shares one signature, so the loops below need not know the mode. The ecliptic
    // versions ignore the latitude.
    const auto draw_curve = rise_set_mode ? DrawAscDscCurveWithLatitude : DrawAscDscCurveEcliptic;
    const auto draw_meridian =
        rise_set_mode ? DrawMeridianLineWithLatitude : DrawMeridianLineEcliptic;
    const Instant instant = BirthMomentUT(chart.Birth);
    // The order of the three loops decides which badges keep their place: curves first, then MC,
    // then IC.
    for (TPointIndex body = 0; body < BodyCount; ++body) {
        draw_curve(sheet, PositionOf(chart, body), instant, body, AscDscBadges);
    }
    for (TPointIndex body = 0; body < BodyCount; ++body) {
        draw_meridian(sheet, PositionOf(chart, body), instant, body, McBadges);
    }
    for (TPointIndex body = 0; body < BodyCount; ++body) {
        draw_meridian(sheet, Antipode(PositionOf(chart, body)), instant, body, IcBadges);
    }
}

} // namespace lumvaro
