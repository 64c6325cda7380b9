/*
 * Joins three tab-separated tables into one flat list of towns. Countries and provinces become
 * maps by code first, because a town's row holds only codes, which are looked up while its
 * `GeoTown` is built. The names are corrected last, on the finished list. `Select` finds towns in
 * that list for the correction tables and the tools, and `CoordinateWords` writes a position for
 * their output.
 */
#include "geonames.h"

#include <fmt/core.h>

#include <map>

#include "ascii_name.h"
#include "core/arithmetic.h"
#include "core/text.h"
#include "place_names.h"
#include "platform/system/error.h"
#include "platform/system/text_reader.h"

namespace lumvaro {
namespace {

using Row = std::vector<std::string>;

/// Tab-separated, with empty cells; "#" starts a comment line.
std::vector<Row> ReadTable(const std::string& path) {
    std::vector<Row> rows;
    for (const std::string& line : ReadTextLines(path)) {
        // A byte order mark may stand before the "#" of the first line.
        if (line.empty() || line.starts_with('#') || line.starts_with("\uFEFF#")) continue;
        // One empty cell to begin with, so that `back()` is valid at once. "a", two tabs and "b"
        // give three cells, the middle one empty.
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
        // A row too short for `column` makes `at` throw. Of rows with the same code, the last one
        // counts.
        values[row.at(0)] = TrimTrailingBlanks(row.at(column));
    }
    return values;
}

/// By their codes.
std::map<std::string, std::string> ProvinceNames(const std::vector<Row>& table) {
    std::map<std::string, std::string> names;
    for (const Row& row : table)
        names[row.at(0)] = TrimTrailingBlanks(AsciiName(row.at(1), row.at(2)));
    return names;
}

std::string CoordinateWord(double degrees, char positive, char negative) {
    // Whole seconds come before the split, so that a carry reaches the minutes and degrees.
    // 48.3984 gives 174234, which is 48 degrees, 23 minutes and 54 seconds: "48N2354".
    const int seconds = RoundToInt(std::abs(degrees) * 3600);
    return fmt::format("{}{}{:02}{:02}", seconds / 3600, degrees < 0 ? negative : positive,
                       seconds / 60 % 60, seconds % 60);
}

} // namespace

std::vector<GeoTown*> TownSet::Select(std::vector<GeoTown>& towns) const {
    // The pointers lead into `towns` and keep its order, so they hold only until it is resized or
    // sorted, and `front()` is the largest town only if the caller has sorted by size.
    std::vector<GeoTown*> selected;
    for (GeoTown& town : towns) {
        const bool in_area = town.country_code == area || town.province_code == area;
        if (in_area && (name.empty() || town.name == name) && town.latitude > north_of) {
            selected.push_back(&town);
        }
    }
    if (selected.empty()) {
        throw Error(
            fmt::format("GeoNames has no {} in {}. Mend or remove the row of tools/ that names it.",
                        name.empty() ? "town" : name, area));
    }
    return selected;
}

std::vector<GeoTown> ReadGeoNames(const std::string& folder) {
    const std::map<std::string, std::string> continent_names = {
        {"AF", "Africa"},        {"AN", "Antarctica"}, {"AS", "Asia"},         {"EU", "Europe"},
        {"NA", "North America"}, {"OC", "Oceania"},    {"SA", "South America"}};
    const std::vector<Row> countries = ReadTable(folder + "/countryInfo.txt");
    const auto country_names = LookUp(countries, 4);
    const auto continents = LookUp(countries, 8);
    // Not const, as `[]` below adds an empty name for an unknown province. An unknown country
    // makes `at` throw instead.
    auto province_names = ProvinceNames(ReadTable(folder + "/admin1Codes.txt"));

    std::vector<GeoTown> towns;
    for (const Row& row : ReadTable(folder + "/cities15000.txt")) {
        const std::string& feature = row.at(7);
        const std::string& country_code = row.at(8);
        const std::string province_code = country_code + "." + row.at(10);
        towns.push_back({
            .name = AsciiName(row.at(1), row.at(2)),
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
    CorrectNames(towns);
    return towns;
}

std::string CoordinateWords(const GeoTown& town) {
    return CoordinateWord(town.latitude, 'N', 'S') + " " + CoordinateWord(town.longitude, 'E', 'W');
}

} // namespace lumvaro
