// The GeoNames table of the towns with more than 15,000 people, and of all capitals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumvaro {

/// All names are ASCII.
struct GeoTown {
    std::string name;
    double latitude; // decimal degrees
    double longitude;
    int population;
    bool is_capital;
    bool is_district;          // a part of another town
    std::string continent;     // "Europe"
    std::string country_code;  // "DE"
    std::string country;       // "Germany"
    std::string province_code; // "DE.02"
    std::string province;      // "Bavaria"; empty when it is not known
    std::string zone;          // "Europe/Berlin"
};

/// The towns that a row of one of our own tables is about.
struct TownSet {
    std::string_view area;      // a country code or a province code
    std::string_view name = {}; // empty for every town there
    double north_of = -90;

    /// An `Error` when there is none, so that no row goes out of date unnoticed.
    std::vector<GeoTown*> Select(std::vector<GeoTown>& towns) const;
};

/// From "cities15000.txt", "countryInfo.txt" and "admin1Codes.txt" in `folder`, with the names
/// corrected.
std::vector<GeoTown> ReadGeoNames(const std::string& folder);

/// To the second, as both town files write them: "48N2354 9E5929".
std::string CoordinateWords(const GeoTown& town);

} // namespace lumvaro
