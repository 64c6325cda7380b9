#include "geonames.h"

#include <fmt/core.h>

#include <map>

#include "core/arithmetic.h"
#include "core/text.h"
#include "platform/system/text_reader.h"

namespace lumvaro {
namespace {

using Row = std::vector<std::string>;

/// Tab-separated, with empty cells; "#" starts a comment line.
std::vector<Row> ReadTable(const std::string& path) {
    std::vector<Row> rows;
    for (const std::string& line : ReadTextLines(path)) {
        if (line.empty() || line.starts_with('#') || line.starts_with("\uFEFF#")) continue;
        Row& row = rows.emplace_back(1);
        for (const char character : line) {
            if (character == '\t') {
                row.emplace_back();
            } else {
                row.back() += character;
            }
        }
    }
    return rows;
}

/// From the first column to `column`.
std::map<std::string, std::string> LookUp(const std::vector<Row>& table, int column) {
    std::map<std::string, std::string> values;
    for (const Row& row : table) {
        values[row.at(0)] = TrimTrailingBlanks(row.at(column));
    }
    return values;
}

/// A capital with an umlaut comes as two capitals: "OErebro".
std::string TownName(std::string ascii) {
    const bool umlaut =
        ascii.starts_with("AE") || ascii.starts_with("OE") || ascii.starts_with("UE");
    if (umlaut) ascii[1] = 'e';
    return ascii;
}

std::string CoordinateWord(double degrees, char positive, char negative) {
    const int seconds = RoundToInt(std::abs(degrees) * 3600);
    return fmt::format("{}{}{:02}{:02}", seconds / 3600, degrees < 0 ? negative : positive,
                       seconds / 60 % 60, seconds % 60);
}

} // namespace

std::vector<GeoTown> ReadGeoNames(const std::string& folder) {
    const std::map<std::string, std::string> continent_names = {
        {"AF", "Africa"},        {"AN", "Antarctica"}, {"AS", "Asia"},         {"EU", "Europe"},
        {"NA", "North America"}, {"OC", "Oceania"},    {"SA", "South America"}};
    const std::vector<Row> countries = ReadTable(folder + "/countryInfo.txt");
    const auto country_names = LookUp(countries, 4);
    const auto continents = LookUp(countries, 8);
    auto province_names = LookUp(ReadTable(folder + "/admin1Codes.txt"), 2);

    std::vector<GeoTown> towns;
    for (const Row& row : ReadTable(folder + "/cities15000.txt")) {
        const std::string& feature = row.at(7);
        const std::string& country_code = row.at(8);
        const std::string province_code = country_code + "." + row.at(10);
        towns.push_back({
            .name = TownName(row.at(2)),
            .latitude = std::stod(row.at(4)),
            .longitude = std::stod(row.at(5)),
            .population = std::stoi(row.at(14)),
            .is_capital = feature == "PPLC",
            .is_district = feature == "PPLX",
            .continent = continent_names.at(continents.at(country_code)),
            .country_code = country_code,
            .country = country_names.at(country_code),
            .province_code = province_code,
            .province = province_names[province_code],
            .zone = row.at(17),
        });
    }
    return towns;
}

std::string CoordinateWords(const GeoTown& town) {
    return CoordinateWord(town.latitude, 'N', 'S') + " " + CoordinateWord(town.longitude, 'E', 'W');
}

} // namespace lumvaro
