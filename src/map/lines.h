// The places on Earth where a body stands on the meridian or on the horizon at one instant.
// Positions are apparent ones in degrees; a latitude of `NoValue` counts as 0. Instants are in UT.
#pragma once

#include <array>
#include <vector>

#include "engine/coordinates.h"
#include "engine/points.h"
#include "map/badges.h"
#include "map/projection.h"

namespace lumvaro {

inline constexpr int MapLineWidth = 1;

inline constexpr std::array<Color, BodyCount> BodyColors = {{
    {255, 174, 0}, // Sun
    {0, 0, 255},   // Moon
    {255, 0, 255}, // Mercury
    {0, 183, 0},   // Venus
    {255, 0, 0},   // Mars
    {128, 0, 128}, // Jupiter
    {0, 0, 0},     // Saturn
    {0, 128, 128}, // Uranus
    {0, 144, 255}, // Neptune
    {0, 128, 0},   // Pluto
}};

/// Black for a point that is not a body.
Color BodyColor(TPointIndex index);

/// A map that is being drawn.
struct MapSheet {
    Canvas& canvas;
    Projection projection;
    std::vector<TPlacedBadge> placed; // later badges keep away from these
};

/// How one kind of line is marked.
struct BadgeStyle {
    Color glyph_color;
    Color fill;
    double label_fraction; // the height of the badges' row: 0 at the bottom edge, 1 at the top
};

/// Where `position` culminates.
void DrawMeridianLineWithLatitude(MapSheet& sheet, const Ecliptic& position, Instant instant,
                                  TPointIndex body, const BadgeStyle& style);

/// Where `position` rises or sets. Badges go where the curve crosses their row, or, if it never
/// does, halfway up the curve.
void DrawAscDscCurveWithLatitude(MapSheet& sheet, const Ecliptic& position, Instant instant,
                                 TPointIndex body, const BadgeStyle& style);

// The same for the point of the ecliptic at the longitude of `position`.
void DrawMeridianLineEcliptic(MapSheet& sheet, const Ecliptic& position, Instant instant,
                              TPointIndex body, const BadgeStyle& style);
void DrawAscDscCurveEcliptic(MapSheet& sheet, const Ecliptic& position, Instant instant,
                             TPointIndex body, const BadgeStyle& style);

} // namespace lumvaro
