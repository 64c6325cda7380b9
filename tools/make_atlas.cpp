// Writes the atlas, "towns.ndx" and "towns.nd", from GeoNames and tzdata.

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "atlas/towns.h"
#include "core/text.h"
#include "geonames.h"
#include "platform/system/files.h"
#include "tool.h"
#include "zone_history.h"

namespace lumvaro {
namespace {

/// Each is a region of its own, listed by state.
const std::set<std::string> SplitCountries = {"BR", "IN", "US"};

/// One entry of a region's list: a country, or a state.
struct Section {
    std::string key;
    std::vector<GeoTown> towns;
};

/// Alphabetical, whatever the case and the apostrophes.
std::string SortKey(std::string_view name) {
    return UpperCase(DelCharsA(name, "`'"));
}

using Region = std::map<std::string, Section>;
using Atlas = std::map<std::string, Region>;

Atlas Arrange(std::vector<GeoTown> towns) {
    std::ranges::stable_sort(towns, {}, [](const GeoTown& town) {
        return std::pair(SortKey(town.name), -town.population);
    });
    Atlas atlas;
    for (GeoTown& town : towns) {
        const bool by_state = SplitCountries.contains(town.country_code);
        const std::string& name = by_state ? town.province : town.country;
        Section& section = atlas[by_state ? town.country : town.continent][name];
        section.key = by_state ? town.province_code : town.country_code;
        section.towns.push_back(std::move(town));
    }
    return atlas;
}

/// With the province, where that tells the town from a namesake in its list.
std::string ListedName(const GeoTown& town, const Section& section) {
    const bool has_namesake = std::ranges::any_of(section.towns, [&](const GeoTown& other) {
        return other.name == town.name && other.province != town.province;
    });
    return has_namesake && !town.province.empty() ? town.name + ", " + town.province : town.name;
}

/// The name and the coordinates. The page's list shows only their start, so a town whose start is
/// among those already `shown` is numbered.
std::string PlaceField(const GeoTown& town, const Section& section,
                       std::map<std::string, int>& shown) {
    const std::string name = ListedName(town, section);
    std::string place = name + " " + CoordinateWords(town);
    const int number = ++shown[EllipsizeS(place, ListedTownLength)];
    if (number == 1) return place;
    const std::string suffix = fmt::format(" ({})", number);
    const int room = ListedTownLength - static_cast<int>(suffix.size()) - 2; // the list's own ".."
    return fmt::format("{}{} {}", EllipsizeS(name, room), suffix, CoordinateWords(town));
}

std::vector<std::string> SectionLines(const Section& section) {
    std::vector<std::string> lines = {fmt::format("{}{}]", CountryMark, section.key)};
    std::vector<std::string> rule_lines;
    std::map<std::string, std::string> rule_names;
    std::map<std::string, int> shown;
    for (const GeoTown& town : section.towns) {
        const std::string& zone = town.zone;
        std::string& rule_name = rule_names[zone];
        if (rule_name.empty()) {
            rule_name = fmt::format("TIME{}", rule_names.size());
            // A reader stops at the second "=", so the zone's name can follow as a remark.
            rule_lines.push_back(
                fmt::format("{}={}={}", rule_name, ZoneRulesText(zone, town.longitude), zone));
        }
        lines.push_back(PlaceField(town, section, shown) + "@" + rule_name);
    }
    lines.emplace_back(RulesMark);
    lines.insert(lines.end(), rule_lines.begin(), rule_lines.end());
    return lines;
}

std::string IndexFile(const Atlas& atlas) {
    std::string index;
    for (const auto& [region_name, region] : atlas) {
        index += fmt::format("[{}]\r\n", region_name);
        for (const auto& [name, section] : region) {
            index += fmt::format("{}@{}\r\n", name, section.key);
        }
    }
    return index;
}

std::string DataFile(const Atlas& atlas) {
    std::size_t lines_before = 0;
    for (const auto& entry : atlas) lines_before += entry.second.size(); // the head

    std::string head;
    std::string body;
    for (const auto& [region_name, region] : atlas) {
        for (const auto& [name, section] : region) {
            const std::vector<std::string> lines = SectionLines(section);
            head += Scramble(fmt::format("{}@{}@{}", section.key, lines_before,
                                         lines_before + lines.size())) +
                    "\r\n";
            for (const std::string& line : lines) body += Scramble(line) + "\r\n";
            lines_before += lines.size();
        }
    }
    return head + body;
}

void MakeAtlas(const std::string& geonames_folder, const std::string& data_folder) {
    std::vector<GeoTown> towns = ReadGeoNames(geonames_folder);
    CorrectZones(towns);
    const Atlas atlas = Arrange(std::move(towns));
    ReplaceFile(fmt::format("{}/{}", data_folder, AtlasDataFile), DataFile(atlas));
    ReplaceFile(fmt::format("{}/{}", data_folder, AtlasIndexFile), IndexFile(atlas));
}

} // namespace
} // namespace lumvaro

int main(int argc, char** argv) {
    return lumvaro::RunTool(argc, argv, "GEONAMES_FOLDER DATA_FOLDER", lumvaro::MakeAtlas);
}
