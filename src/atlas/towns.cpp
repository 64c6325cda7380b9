/*
 * Leads from a region to its countries, then to the towns and time rules of one country. The index
 * is read once, at construction; each later step fills its list from the one before, so
 * SelectRegion must come before SelectCountry. GetTownInfo looks rule names up in the rules of the
 * country selected last, so its line has to come from that country.
 */
#include "atlas/towns.h"

#include <utility>

#include "core/text.h"
#include "core/words.h"
#include "platform/system/text_reader.h"

namespace lumvaro {
namespace {

constexpr std::size_t MaxRegionName = 50;

std::string AsFolder(std::string_view path) {
    return std::string(path) + (path.empty() || path.ends_with('\\') ? "" : "\\");
}

bool IsTownLine(std::string_view line) {
    // The cast matters where char is signed: Cyrillic letters have codes above 127 and would
    // otherwise count as negative, below 4.
    return !line.empty() && static_cast<unsigned char>(line[0]) >= 4 &&
           !Contains(line, CountryMark);
}

} // namespace

T_Towns::T_Towns(std::string_view data_folder)
    : FDataDir(AsFolder(data_folder)), FTownsFile(FDataDir + std::string(AtlasDataFile)) {
    LoadIndex();
}

void T_Towns::LoadIndex() {
    TextFile index = ReadTextFile(FDataDir + std::string(AtlasIndexFile));
    index_cut_short_ = index.ends_in_mid_line;
    for (std::string& line : index.lines) {
        // Index files that others have made may rely on this.
        if (Contains(line, "EUROPE")) line = "Albania";

        if (Contains(line, "[")) {
            FRegions.push_back({DelCharsA(line, "[]").substr(0, MaxRegionName)});
        } else if (!FRegions.empty()) {
            FRegions.back().FCountryLines.push_back(std::move(line));
        }
    }
}

void T_Towns::SelectRegion(int index) {
    FCountries.clear();
    for (const std::string& line : FRegions.at(index).FCountryLines) {
        FCountries.push_back(
            {std::string(ExtractWord(1, line, "@")), std::string(ExtractWord(2, line, "@"))});
    }
}

void T_Towns::SelectCountry(int index) {
    FTowns = {};
    FTimeRules.clear();
    FTownsFile.OpenSection(FCountries.at(index).key);

    std::vector<std::string> towns;
    while (!FTownsFile.EndOfSection()) {
        std::string line = FTownsFile.ReadLine();
        // The mark itself is dropped. The loop after this one takes the rest of the section as
        // rules, and finds nothing if there was no mark.
        if (line == RulesMark) break;
        if (IsTownLine(line)) towns.push_back(std::move(line));
    }
    FTowns = TextList(towns);
    while (!FTownsFile.EndOfSection()) FTimeRules.push_back(FTownsFile.ReadLine());
}

TownInfo T_Towns::GetTownInfo(std::string_view line, Instant instant) const {
    TownInfo town = ParseTownLine(line);
    const std::string_view rules = ResolveTimeRule(ExtractWord(2, line, "@"));
    if (!rules.empty() && town.HasCoordinates()) {
        // Assigning through the base replaces only the zone and its kind. If the rules cannot be
        // read, NoValue replaces the fixed zone as well.
        static_cast<ZoneInForce&>(town) = EvaluateTimeRules(rules, instant, town.Lon);
    }
    return town;
}

/// The rules text that `field` is, or names. Empty for a name that no rule line has.
std::string_view T_Towns::ResolveTimeRule(std::string_view field) const {
    const std::string name = DelChar(field, ' ');
    if (!Contains(UpperCase(name), "TIME")) return field;
    for (const std::string& line : FTimeRules) {
        // The "=" keeps a search for "TIME1" from stopping at "TIME10=". The result points into
        // FTimeRules and lasts until the next SelectCountry.
        if (Contains(line, name + "=")) return ExtractWord(2, line, "=");
    }
    return {};
}

} // namespace lumvaro
