// Writes the map town list: as many of the world's chief towns as can be named on the widest
// picture without one name touching another, or standing apart from its marker.

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/text.h"
#include "geonames.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "tool.h"

namespace lumvaro {
namespace {

constexpr int LargeTown = 1'000'000; // people; a lesser one gets the small marker
constexpr int LeastTown = 40'000;
constexpr int LeastCapital = 500;
constexpr std::size_t LongestName = 18;

/// The table gives these the people of a whole district, or of another place.
const std::set<std::string> Overcounted = {
    "Budta", "Gustavo A. Madero", "Lijiang", "Malingao", "Nabarangpur",
    "Ordos", "Pujiang",           "Shiyan",  "Tai'an",   "Teni"};

/// Cities that people look for first, which the count of people within their limits does not tell.
/// Of namesakes the largest is meant.
constexpr TownSet WorldCities[] = {
    {"AE", "Dubai"},         {"AT", "Vienna"},         {"AU", "Adelaide"},
    {"AU", "Brisbane"},      {"AU", "Canberra"},       {"AU", "Melbourne"},
    {"AU", "Perth"},         {"AU", "Sydney"},         {"BD", "Dhaka"},
    {"BR", "Sao Paulo"},     {"BR", "Rio de Janeiro"}, {"CA", "Calgary"},
    {"CA", "Montreal"},      {"CA", "Toronto"},        {"CA", "Vancouver"},
    {"CN", "Shanghai"},      {"CZ", "Prague"},         {"DE", "Berlin"},
    {"ES", "Barcelona"},     {"ES", "Madrid"},         {"FR", "Paris"},
    {"GB", "Edinburgh"},     {"GB", "London"},         {"GR", "Athens"},
    {"HK", "Hong Kong"},     {"IE", "Dublin"},         {"IL", "Jerusalem"},
    {"IN", "Bangalore"},     {"IN", "Delhi"},          {"IN", "Kolkata"},
    {"IN", "Mumbai"},        {"IT", "Milan"},          {"IT", "Rome"},
    {"JP", "Tokyo"},         {"KR", "Seoul"},          {"MA", "Casablanca"},
    {"NG", "Lagos"},         {"NL", "Amsterdam"},      {"NZ", "Auckland"},
    {"PK", "Karachi"},       {"PT", "Lisbon"},         {"RU", "Saint Petersburg"},
    {"SG", "Singapore"},     {"TR", "Istanbul"},       {"US", "Atlanta"},
    {"US", "Boston"},        {"US", "Chicago"},        {"US", "Denver"},
    {"US", "Houston"},       {"US", "Las Vegas"},      {"US", "Los Angeles"},
    {"US", "Miami"},         {"US", "New York City"},  {"US", "Portland"},
    {"US", "San Francisco"}, {"US", "Seattle"},        {"VN", "Ho Chi Minh City"},
    {"ZA", "Cape Town"},     {"ZA", "Johannesburg"},
};

/// Names that are both readable, though nearer than the rest may be. The first is listed first.
const std::set<std::pair<std::string, std::string>> ClosePairs = {{"Dhaka", "Kolkata"},
                                                                  {"Lagos", "Accra"},
                                                                  {"Sao Paulo", "Rio de Janeiro"},
                                                                  {"Vienna", "Munich"}};
/// The drawing moves this name out of its neighbour's way, to just above its marker.
constexpr std::string_view NamedAbove = "Rio de Janeiro";

// In pixels of the widest picture.
constexpr double PixelsPerDegree = 9.98;
constexpr double LeastGap = 1;    // for the rounding of positions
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
    const double height = town.is_capital ? 14 : 12;
    return {x, town.name == NamedAbove ? y - height : y, x + std::max(NameWidth(town), ShiftReach),
            y + height};
}

/// A capital counts as a town several times its size.
double Importance(const GeoTown& town) {
    return town.population * (town.is_capital ? 4.0 : 1.0);
}

/// Lesser towns must keep further away, so that they fill empty country and do not crowd the rest.
double GapAround(const GeoTown& town) {
    if (Importance(town) >= LargeTown) return town.is_capital ? LeastGap : 4;
    return Importance(town) >= LargeTown / 4.0 ? 10 : 22;
}

bool IsCandidate(const GeoTown& town) {
    const bool runs_off_the_map = NameWidth(town) > (180 - town.longitude) * PixelsPerDegree;
    return !town.is_district && !Overcounted.contains(town.name) &&
           town.name.size() <= LongestName && !runs_off_the_map &&
           town.population >= (town.is_capital ? LeastCapital : LeastTown);
}

std::string TownLine(const GeoTown& town) {
    constexpr char NoBreakSpace = '\xA0'; // a blank would end the name
    std::string name = town.name;
    std::ranges::replace(name, ' ', NoBreakSpace);
    const char* const kind = town.is_capital ? " CAP" : town.population < LargeTown ? " SM" : "";
    return fmt::format("{} {}{}\n", name, CoordinateWords(town), kind);
}

/// The list, and the room that its names have taken.
class TownList {
public:
    /// Adds the town if its name keeps `gap` from the others. False when it does not.
    bool Add(const GeoTown& town, double gap) {
        const Box room = RoomFor(town);
        const auto in_the_way = [&](const auto& other) {
            return room.IsWithin(gap, other.second) &&
                   !ClosePairs.contains({other.first, town.name});
        };
        if (std::ranges::any_of(taken_, in_the_way)) return false;
        taken_.emplace_back(town.name, room);
        text_ += TownLine(town);
        return true;
    }

    const std::string& Text() const { return text_; }

private:
    std::vector<std::pair<std::string, Box>> taken_;
    std::string text_ = "/* From GeoNames (CC BY)\n";
};

void MakeMapTowns(const std::string& geonames_folder, const std::string& file_name) {
    std::vector<GeoTown> towns = ReadGeoNames(geonames_folder);
    std::ranges::stable_sort(towns, std::greater(), Importance);

    TownList list;
    for (const TownSet& city : WorldCities) {
        if (!list.Add(*city.Select(towns).front(), LeastGap)) {
            throw Error(fmt::format(
                "The map has no room for {}. Take it or its neighbour out of the world cities.",
                city.name));
        }
    }
    // Those come round again, and are then in their own way.
    for (const GeoTown& town : towns) {
        if (IsCandidate(town)) list.Add(town, GapAround(town));
    }
    ReplaceFile(file_name, list.Text());
}

} // namespace
} // namespace lumvaro

int main(int argc, char** argv) {
    return lumvaro::RunTool(argc, argv, "GEONAMES_FOLDER OUTPUT_FILE", lumvaro::MakeMapTowns);
}
