// Writes the map town list: as many of the world's chief towns as can be named on the widest
// picture without one name touching another, or being moved off its marker.

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/text.h"
#include "geonames.h"
#include "platform/system/files.h"
#include "tool.h"

namespace lumvaro {
namespace {

constexpr int LargeTown = 1'000'000; // people; a lesser one gets the small marker
constexpr int LeastTown = 40'000;
constexpr std::size_t LongestName = 18;

/// Where the table's name is not the one that maps use.
const std::map<std::string, std::string> MapNames = {{"City of Balikpapan", "Balikpapan"},
                                                     {"Kagoshima-shi", "Kagoshima"},
                                                     {"Naha-shi", "Naha"},
                                                     {"Sendai-shi", "Sendai"},
                                                     {"Tongshan", "Xuzhou"},
                                                     {"Ueruemqi", "Urumqi"}};

/// The table gives these the people of a whole district, or of another place.
const std::set<std::string> Overcounted = {
    "Budta", "Gustavo A. Madero", "Malingao", "Ordos", "Tai'an", "Teni"};

// In pixels of the widest picture.
constexpr double PixelsPerDegree = 9.98;
constexpr double NameHeight = 14;
constexpr double ShiftReach = 48; // a name that starts this near another in its row is moved up

/// The room that a town takes, in pixels east and south of where the equator meets Greenwich.
struct Box {
    double left, top, right, bottom;

    bool IsWithin(double gap, const Box& other) const {
        return left - gap < other.right && other.left < right + gap && top - gap < other.bottom &&
               other.top < bottom + gap;
    }
};

/// Slightly too wide rather than too narrow, for Arial.
double NameWidth(const GeoTown& town) {
    double ems = 0;
    for (const char& letter : town.name) {
        if (Contains("fijlrt .,'`-I", {&letter, 1})) {
            ems += 0.34;
        } else if (Contains("mMW", {&letter, 1})) {
            ems += 0.92;
        } else {
            ems += letter == 'w' || (letter >= 'A' && letter <= 'Z') ? 0.76 : 0.58;
        }
    }
    return ems * (town.is_capital ? 12 : 11);
}

Box RoomFor(const GeoTown& town) {
    const double x = town.longitude * PixelsPerDegree;
    const double y = -town.latitude * PixelsPerDegree;
    return {x, y, x + std::max(NameWidth(town), ShiftReach), y + NameHeight};
}

/// A capital goes before a town several times its size.
double Importance(const GeoTown& town) {
    return town.population * (town.is_capital ? 6.0 : 1.0);
}

/// Lesser towns must keep further away, so that they fill empty country and do not crowd the rest.
double GapAround(const GeoTown& town) {
    if (town.is_capital) return 2;
    if (town.population >= LargeTown) return 5;
    return town.population >= LargeTown / 4 ? 12 : 26;
}

bool IsCandidate(const GeoTown& town) {
    const bool runs_off_the_map = NameWidth(town) > (180 - town.longitude) * PixelsPerDegree;
    return !town.is_district && !Overcounted.contains(town.name) &&
           town.name.size() <= LongestName && !runs_off_the_map &&
           (town.is_capital || town.population >= LeastTown);
}

std::string TownLine(const GeoTown& town) {
    constexpr char NoBreakSpace = '\xA0'; // a blank would end the name
    std::string name = town.name;
    std::ranges::replace(name, ' ', NoBreakSpace);
    const char* const kind = town.is_capital ? " CAP" : town.population < LargeTown ? " SM" : "";
    return fmt::format("{} {}{}\n", name, CoordinateWords(town), kind);
}

void MakeMapTowns(const std::string& geonames_folder, const std::string& file_name) {
    std::vector<GeoTown> towns = ReadGeoNames(geonames_folder);
    std::ranges::stable_sort(towns, std::greater(), Importance);

    std::string list = "/* From GeoNames (CC BY)\n";
    std::vector<Box> taken;
    for (GeoTown& town : towns) {
        if (MapNames.contains(town.name)) town.name = MapNames.at(town.name);
        const Box room = RoomFor(town);
        const auto in_the_way = [&](const Box& other) {
            return room.IsWithin(GapAround(town), other);
        };
        if (!IsCandidate(town) || std::ranges::any_of(taken, in_the_way)) continue;
        taken.push_back(room);
        list += TownLine(town);
    }
    ReplaceFile(file_name, list);
}

} // namespace
} // namespace lumvaro

int main(int argc, char** argv) {
    return lumvaro::RunTool(argc, argv, "GEONAMES_FOLDER OUTPUT_FILE", lumvaro::MakeMapTowns);
}
