/*
 * Checks the atlas, the time zone rules and the time zone table against small inputs. `SmallAtlas`
 * writes an index of regions and countries and a scrambled file with the towns and time rules of
 * one country; its tests select a region, then a country, and then look up town lines. The rules
 * are evaluated straight from strings, with a date and a longitude. Zones and coordinates are
 * packed, with minutes after the point, and west and south are negative.
 */
#include "atlas/towns.h"

#include <gmock/gmock.h>

#include "atlas/time_zone_table.h"
#include "platform/system/error.h"
#include "support/scrambled.h"
#include "support/temp_folder.h"

namespace lumvaro {
namespace {

using namespace testing;

class SmallAtlas : public Test {
protected:
    SmallAtlas() {
        // Line ends are mixed on purpose. The tests expect neither [EUROPE] to become a region,
        // and the 60 letters to come back cut to 50.
        folder_.Write("towns.ndx",
                      "[EUROPE]\nFrance@FRA\n[ASIA]\r\nJapan@JPN\r\n@Lost\n[EUROPE]\n[" +
                          std::string(60, 'B') + "]\n");
        // The empty line and the one that starts with "\3" are not towns, but "[$time]" is, since
        // only the upper-case marker ends the list. TIME13 stands before TIME3, so a search that
        // takes a partial match would give Harbour 3 instead of 10.
        folder_.Write("towns.nd",
                      ScrambledFile({"JPN@1@10", "[$COUNTRY=Japan]", "T1", "", "\3note", "[$time]",
                                     "[$TIME]", "", "TIME13=3E00ST", "TIME3=10E00ST"}));
    }

    TempFolder folder_;
};

TEST_F(SmallAtlas, ListsRegionsCountriesAndTowns) {
    T_Towns atlas(folder_.Path());
    EXPECT_THAT(atlas.Regions(), ElementsAre(Field(&TRegions::FName, "ASIA"),
                                             Field(&TRegions::FName, std::string(50, 'B'))));
    atlas.SelectRegion(0);
    EXPECT_THAT(atlas.Countries(), ElementsAre(FieldsAre("Japan", "JPN"), FieldsAre("Lost", ""),
                                               FieldsAre("Albania", "")));
    atlas.SelectCountry(0);
    EXPECT_THAT(atlas.Towns(), ElementsAre("T1", "[$time]"));

    // "Lost" has no key to find its section by. The failed choice must also clear Japan's towns,
    // and a bad region likewise clears the countries.
    EXPECT_THROW(atlas.SelectCountry(1), FileError);
    EXPECT_THAT(atlas.Towns(), IsEmpty());
    EXPECT_THROW(atlas.SelectRegion(2), std::out_of_range);
    EXPECT_THAT(atlas.Countries(), IsEmpty());
}

TEST_F(SmallAtlas, NeedsBothFiles) {
    // The index is still missing in the second round, so with both files gone the error must name
    // "towns.nd". The colon tells the two names apart.
    for (const std::string name : {"towns.ndx", "towns.nd"}) {
        DiscardFile(folder_.Path(name));
        EXPECT_THAT([&] { T_Towns{folder_.Path()}; },
                    ThrowsMessage<FileError>(HasSubstr(name + ":")));
    }
}

TEST_F(SmallAtlas, ReadsTownLines) {
    T_Towns atlas(folder_.Path());
    atlas.SelectRegion(0);
    atlas.SelectCountry(0);
    // Only the last two words are coordinates, so "1E00" and "5W30" stay in the names. A TIME rule
    // that is not found falls back on the zone in the name, 5W30, while rules that cannot be read
    // give `NoValue`.
    const std::tuple<const char*, const char*, double, double, double, const char*> cases[] = {
        {"Sample Town 1E00 48N52 2E2030@1E00ST,3/27/1983 1E00SZ@*", "Sample Town 1E00", 48.52,
         2.2030, 2, ""},
        {"Harbour 33s5140 151E13@TIME 3@note", "Harbour", -33.5140, 151.13, 10, "note"},
        {"Fixed 5W30 0N30 74W00@TIME9", "Fixed 5W30", 0.30, -74, -5.30, ""},
        {"Fixed 5W30 0N30 74W00@bad rules", "Fixed 5W30", 0.30, -74, NoValue, ""},
        {"Village 48,52 -2.2030@@*", "Village", 48.52, -2.2030, NoValue, ""},
        {"Nowhere 48N52@1E00ST", "Nowhere 48N52", NoValue, NoValue, NoValue, ""},
        {"Short 48N5 2E20@1E00ST", "Short", NoValue, NoValue, NoValue, ""},
        {"Huge 1 99999999999999999999@0E00LM", "Huge", NoValue, NoValue, NoValue, ""},
    };
    for (const auto& [line, name, latitude, longitude, zone, extra] : cases) {
        SCOPED_TRACE(line);
        const TownInfo town = atlas.GetTownInfo(line, DateToCenturies(1990, 6, 15, 12));
        EXPECT_EQ(town.Name, name);
        EXPECT_EQ(town.Extra, extra);
        EXPECT_DOUBLE_EQ(town.Lat, latitude);
        EXPECT_DOUBLE_EQ(town.Lon, longitude);
        EXPECT_DOUBLE_EQ(town.Zone, zone);
    }
}

TEST(ZoneRules, GiveTheZoneAtNoonOfADay) {
    // SZ and AR add one hour and DZ adds two: 0W25SZ is -25 + 60 = 35 minutes, or 0.35. In a list,
    // the latest change already in force counts. A date that cannot be read spoils the whole text,
    // even after a good first rule.
    const std::tuple<const char*, double, TZoneKind> cases[] = {
        {"5W00SZ", -4, zkSummer},
        {"3w30ar", -2.30, zkAR},
        {"1E00DZ", 3, zkDouble},
        {"5W5XX", -5.05, zkStandard},
        {"0E00LM", 0.0922, zkLocalMean},
        {"0W25SZ", 0.35, zkSummer},
        {"1W30DZ", 0.30, zkDouble},
        {" 1 E 00 ST ,,3/27/1983 1E00SZ", 1, zkStandard},
        {"1E00ST,3/26/1983  1E00SZ", 2, zkSummer},
        {"1E00ST,1/1/1980 2E00ST,1/1/83 3E00ST,1/1/1990 4E00ST", 3, zkStandard},
        {"1E00SZ,13/x/1999 1E00SZ", NoValue, zkStandard},
        {"LM", NoValue, zkStandard},
        {"100ST", NoValue, zkStandard},
        {",", NoValue, zkStandard},
    };
    for (const auto& [rules, zone, kind] : cases) {
        // The longitude matters to LM alone: 2.2030 is 2 degrees 20 minutes 30 seconds, which at 4
        // minutes a degree makes 9 min 22 s, or 0.0922.
        EXPECT_THAT(EvaluateTimeRules(rules, DateToCenturies(1983, 3, 27, 12), 2.2030),
                    FieldsAre(DoubleEq(zone), kind))
            << rules;
    }
}

TEST(TimeZoneTable, KeepsTheLinesThatRead) {
    const TempFolder folder;
    T_TZ table;
    ASSERT_TRUE(table.LoadFromFile(
        folder.Write("TZ.tz_def",
                     "place=Sample City\r\nRemark // "
                     "PLACE=Nowhere\n5.5,,4,,24,1966,2\nx,4,24,1966,2\n5,4,24,1966\n\n")));
    EXPECT_EQ(table.FPlaceName, "Sample City");
    // Of the three lines with numbers, only the first reads: empty fields are passed over, but "x"
    // and a missing hour are not. 5.5 is turned into -5.5, and 2:00 local time into 2 + 5.5 = 7.5.
    EXPECT_THAT(table.FChanges,
                ElementsAre(FieldsAre(-5.5, DateToCenturies(1966, 4, 24, 2),
                                      DoubleNear(DateToCenturies(1966, 4, 24, 7.5), 1e-12), 1966, 4,
                                      24, 2)));

    // A missing file still sets the place, from the file's name, and leaves the earlier changes
    // alone.
    EXPECT_FALSE(table.LoadFromFile(folder.Path("Other.tz_def")));
    EXPECT_EQ(table.FPlaceName, "Other");
    EXPECT_EQ(table.FChanges.size(), 1);
}

} // namespace
} // namespace lumvaro
