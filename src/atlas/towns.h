#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "atlas/town_line.h"
#include "core/multi_file.h"
#include "platform/system/text_list.h"

namespace lumvaro {

/// Plain text: a line "[Region]", then a line "Name@Key" for each of its countries.
inline constexpr std::string_view AtlasIndexFile = "towns.ndx";

/// A `TMultiFile` with a section for each key: a header, the town lines, `RulesMark`, and lines
/// "Name=Rules" that town lines can refer to by a name with "TIME" in it.
inline constexpr std::string_view AtlasDataFile = "towns.nd";
inline constexpr std::string_view CountryMark = "[$COUNTRY=";
inline constexpr std::string_view RulesMark = "[$TIME]";

/// How many characters of a country's name, and of a town's place field, a visitor gets to see.
inline constexpr int ListedCountryLength = 18;
inline constexpr int ListedTownLength = 24;

struct TRegions {
    std::string FName;
    std::vector<std::string> FCountryLines;
};

struct Country {
    std::string name;
    std::string key; // of its section in the data file
};

/// One visitor's way through the atlas: a region, a country of it, a town of that.
/// A file that cannot be read is a `FileError`; an index outside its list is a `std::out_of_range`,
/// and leaves the list that was to be filled empty.
class T_Towns {
public:
    /// An empty `data_folder` is the current one.
    explicit T_Towns(std::string_view data_folder);

    const std::vector<TRegions>& Regions() const { return FRegions; }
    /// Whether the index file ended in the middle of a line.
    bool IndexCutShort() const { return index_cut_short_; }

    void SelectRegion(int index);
    const std::vector<Country>& Countries() const { return FCountries; }

    void SelectCountry(int index);
    /// The town lines, in the DOS Cyrillic code page.
    const TextList& Towns() const { return FTowns; }
    /// Whether the data file ended inside the selected country.
    bool CountryCutShort() const { return FTownsFile.SectionCutShort(); }

    /// Reads a line of the selected country. Its rules, where it has any, give the zone at
    /// `instant` in place of a fixed one.
    TownInfo GetTownInfo(std::string_view line, Instant instant) const;

private:
    void LoadIndex();
    std::string_view ResolveTimeRule(std::string_view field) const;

    std::string FDataDir;
    TMultiFile FTownsFile;
    std::vector<TRegions> FRegions;
    bool index_cut_short_ = false;
    std::vector<Country> FCountries;
    TextList FTowns;
    std::vector<std::string> FTimeRules;
};

} // namespace lumvaro
