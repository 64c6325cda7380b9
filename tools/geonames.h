// The GeoNames table of the towns with more than 15,000 people, and of all capitals.
#pragma once

#include <string>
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

/// From "cities15000.txt", "countryInfo.txt" and "admin1Codes.txt" in `folder`.
std::vector<GeoTown> ReadGeoNames(const std::string& folder);

/// To the second, as both town files write them: "48N2354 9E5929".
std::string CoordinateWords(const GeoTown& town);

} // namespace lumvaro
