// Near the poles, parts of the ecliptic never rise or set, and the house systems that divide the
// time between the two break down.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/settings.h"

namespace lumvaro {

inline constexpr double PolarLatitude = 67;

/// By `THouseSystem`.
inline constexpr std::array<std::string_view, 13> HouseSystemNames = {
    "TOPOCENTR",        "PLACIDUS",        "REGIMONT", "CAMPANUS", "KOCH",
    "EQUAL HOUSES ASC", "EQUAL HOUSES MC", "SOLAR",    "30-EP",    "1 DAY - 12 EP",
    "MORINUS",          "WHOLE HOUSE",     "PORPHYRY"};

/// The question put to the user: a label, a list, OK and Cancel.
struct TDD_AfterPolar {
    std::string_view Caption = "House System";
    std::string_view Label =
        "For high latitudes (near the Polar circle) we recommend to use one of these house system "
        ":";
    std::span<const std::string_view> ListBox1 = {&HouseSystemNames[hsEqualFromAscendant],
                                                  &HouseSystemNames[hsWholeSign]};
    int ItemIndex = hsTwelveEastPoints - hsEqualFromAscendant; // selected at first
};

/// Supplied by a caller that has a desktop: shows the dialog and gives the item that was selected
/// at OK, or nothing. Without it every dialog counts as cancelled.
inline std::function<std::optional<int>(const TDD_AfterPolar&)> ShowAfterPolarDialog;

/// Asks the user. A choice becomes `HouseSystem`, for later charts too.
void ChooseHighLatitudeHouseSystem();

/// `HouseSystem`, or what `PolarFallback` puts in its place at this latitude.
THouseSystem HouseSystemAt(double latitude);

} // namespace lumvaro
