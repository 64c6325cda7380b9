// A town of the atlas is one line, "Place@Rules@Extra". The place is the name, an optional fixed
// zone, the latitude and the longitude: "Sample Town 1E00 48N52 2E2030".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "atlas/zone_rules.h"

namespace lumvaro {

/// Packed values, north and east positive; `NoValue` for what could not be read.
struct TownInfo : ZoneInForce {
    std::string Name;
    std::string Extra;
    double Lat = NoValue;
    double Lon = NoValue;

    /// The zone can be unknown even so.
    bool HasCoordinates() const { return Known(Lat); }
};

/// All that a town line says without its rules.
TownInfo ParseTownLine(std::string_view line);

/// `place` without its last two words. A fixed zone therefore stays part of the name.
std::string ExtractTownName(std::string_view place);

/// Degrees, N, S, E or W, and two or four digits, as in "33S5140"; or a plain packed number.
std::optional<double> ParseCoordinate(std::string_view word);

} // namespace lumvaro
