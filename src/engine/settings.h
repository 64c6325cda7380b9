// The engine's settings. They are process-wide: whoever writes one must keep other threads out of
// the engine from then until the chart is computed.
#pragma once

#include <bitset>
#include <cstdint>

namespace lumvaro {

enum THouseSystem : std::uint8_t {
    hsTopocentric,
    hsPlacidus,
    hsRegiomontanus,
    hsCampanus,
    hsKoch,
    hsEqualFromAscendant,
    hsEqualFromMidheaven,
    hsSolar,
    hsEqualFromEastPoint,
    hsTwelveEastPoints,
    hsMorinus,
    hsWholeSign,
    hsPorphyry,
};
inline THouseSystem HouseSystem = hsPlacidus;

/// What is done beyond `PolarLatitude` with a house system that breaks down there.
enum TPolarFallback : std::uint8_t { pfAsk, pfTwelveEastPoints, pfKeepSystem };
inline TPolarFallback PolarFallback = pfAsk;

/// How `HouseOfLongitude` finds a house: between two cusps, or in the zodiac sign of one.
enum THouseSearchMode : std::uint8_t { hmBetweenCusps, hmSameSign };
inline THouseSearchMode HouseSearchMode = hmBetweenCusps;

/// The heliocentric longitudes of the cusps: none, 0, 30, 60 and so on, or the geocentric ones.
enum THelioCuspMode : std::uint8_t { hcNone, hcSigns, hcGeocentric };
inline THelioCuspMode HelioCuspMode = hcSigns;

/// Whether the formulas of the two parts are reversed by night. Any other value gives no parts.
enum TPartsDayNight : std::uint8_t { pdAlwaysDay, pdReversedByNight };
inline TPartsDayNight PartsDayNight = pdReversedByNight;

inline std::uint8_t DeltaTMode = 1;           // 0: instants are used as given
inline std::uint8_t ApparentMode = 1;         // 0: no light time and no aberration
inline std::uint8_t TopocentricPositions = 0; // not 0: the bodies as seen from the birth place
inline std::uint8_t MeanNode = 0;             // 1: the mean lunar node, not the true one
inline std::uint8_t WhiteMoonMode = 0;        // 1: `ptPerigee` holds the White Moon
inline int AyanamsaColumn = 1;                // which of the 18 sidereal zodiacs, from 0

/// Where an eclipse must be seen to count. Any other value finds none.
enum TEclipseSearchMode : std::uint8_t { emAtPlace, emAnywhere };
inline TEclipseSearchMode EclipseSearchMode = emAnywhere;

/// The least of the Sun's disc that an eclipse must cover. From 95 on, the search is finer.
inline std::uint8_t EclipseMinPercent = 50;

/// `ekHybrid` is a central eclipse whose two discs are within 0.8 percent of each other.
enum TEclipseKind : std::uint8_t { ekTotal, ekAnnular, ekPartial, ekHybrid };
/// The kinds that count for `emAnywhere`.
inline std::bitset<4> EclipseKinds = 0b1111;

/// Which comes first in a date's text. Any other value gives no text.
enum TDateOrder : std::uint8_t { doDayFirst, doMonthFirst };
inline TDateOrder DateOrder = doMonthFirst;

inline std::uint8_t Clock12 = 1; // 1: times are written with " AM" and " PM"

} // namespace lumvaro
