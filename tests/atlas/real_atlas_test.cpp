// The atlas that the build has made, read back as the page reads it.

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

#include "atlas/towns.h"
#include "core/packed.h"
#include "core/text.h"
#include "core/words.h"
#include "platform/system/files.h"
#include "platform/system/text_reader.h"
#include "support/child_process.h"
#include "support/http_client.h"
#include "support/temp_folder.h"

namespace lumvaro {
namespace {

constexpr std::time_t Day = 86400;

/// Calls `visit(atlas, country)` with each country selected in turn.
void ForEachCountry(auto visit) {
    T_Towns atlas(DATA_FOLDER);
    for (int region = 0; region < std::ssize(atlas.Regions()); ++region) {
        atlas.SelectRegion(region);
        for (int country = 0; country < std::ssize(atlas.Countries()); ++country) {
            // Each selection replaces the lists of the one before, so a visitor must copy whatever
            // it wants to keep after it returns.
            atlas.SelectCountry(country);
            visit(std::as_const(atlas), atlas.Countries()[country]);
        }
    }
}

TEST(RealAtlas, HoldsEveryTownInListsThatCanBeToldApart) {
    std::size_t town_count = 0;
    ForEachCountry([&](const T_Towns& atlas, const Country& country) {
        SCOPED_TRACE(country.name);
        // The country counts itself, so 1 means that no other country of the region looks the same
        // once its name is shortened to 18.
        EXPECT_EQ(
            std::ranges::count(atlas.Countries(), EllipsizeS(country.name, 18),
                               [](const Country& other) { return EllipsizeS(other.name, 18); }),
            1);
        // `insert` reports false for a text that is already there, so two towns of one country
        // that shorten to the same 24 characters fail here.
        std::set<std::string> shown;
        for (std::string_view line : atlas.Towns()) {
            EXPECT_TRUE(ParseTownLine(line).HasCoordinates()) << line;
            EXPECT_TRUE(shown.insert(EllipsizeS(ExtractWord(1, line, "@"), 24)).second) << line;
        }
        town_count += atlas.Towns().size();
    });
    // All but the false Zhongshan.
    EXPECT_EQ(town_count, ReadTextLines(GEONAMES_FOLDER "cities15000.txt").size() - 1);
}

TEST(RealAtlas, ListsPlacesUnderTheNamesThatPeopleLookFor) {
    std::vector<std::string> places;
    ForEachCountry([&](const T_Towns& atlas, const Country& country) {
        for (std::string_view line : atlas.Towns()) {
            // The part before the first "@" holds the name and the coordinates, so the starts
            // below can reach into the coordinates.
            places.push_back(country.name + ": " + std::string(ExtractWord(1, line, "@")));
        }
    });
    // The space after a name keeps longer names that begin alike out of the count. The two
    // Zhongshan rows belong together: one match for the bare name and one with 22N31 prove that
    // the only Zhongshan left is the one at that latitude.
    for (const std::string_view start :
         {"China: Urumqi ", "Turkey: Uskudar ", "Sweden: Malmo ", "Puerto Rico: Mayaguez ",
          "Vietnam: Dinh Van ", "Mongolia: Zuunmod ", "Germany: Cologne ", "Italy: Milan ",
          "Sweden: Gothenburg ", "Ukraine: Kyiv ", "China: Xuzhou ", "Japan: Osaka ",
          "Eswatini: Mbabane ", "North Macedonia: Skopje ", "China: Zhongshan",
          "China: Zhongshan 22N31"}) {
        EXPECT_EQ(std::ranges::count_if(
                      places, [&](const auto& place) { return place.starts_with(start); }),
                  1)
            << start;
    }
    // Reads the index itself, from the heading to the next bracket, so the country must stand in
    // the section for Asia. The "@" makes sure that the name ends there.
    EXPECT_THAT(Between(ReadFile(DATA_FOLDER "towns.ndx"), "[Asia]", "["),
                testing::HasSubstr("East Timor@"));
}

// The other two tables are copied unchanged, so the missing town is the only reason for the tool
// to fail. It must exit with 1 and name the town in its output.
TEST(RealAtlas, IsNotMadeWhenACorrectionMatchesNoTown) {
    for (const std::string town : {"Moncao", "Milano"}) {
        const TempFolder folder;
        for (const std::string table : {"countryInfo.txt", "admin1Codes.txt"}) {
            folder.Write(table, ReadFile(GEONAMES_FOLDER + table));
        }
        std::string others;
        for (const std::string& line : ReadTextLines(GEONAMES_FOLDER "cities15000.txt")) {
            // The tabs ask for a whole field, so a line that merely contains the town's name
            // within a longer one is kept.
            if (!Contains(line, "\t" + town + "\t")) others += line + "\n";
        }
        folder.Write("cities15000.txt", others);
        ChildProcess tool({BIN_FOLDER "make-atlas", ".", "."}, folder.Path());
        EXPECT_EQ(tool.Finish(), 1);
        EXPECT_THAT(tool.Output(), testing::HasSubstr(town));
    }
}

TEST(RealAtlas, KnowsTheAwkwardZones) {
    // The key is the country's key and the town's name; a multimap lets one town have several
    // dates. Zones are packed, with minutes and then seconds after the point and east positive:
    // 5.45 is 5 h 45 min, and 0.3958 is 39 min 58 s. Each is asked for at noon, so New York has
    // already changed on 14 March 2021.
    const std::multimap<std::string, std::tuple<int, int, int, double>> cases = {
        {"NL Amsterdam", {1928, 1, 15, 0.20}},
        {"NL Amsterdam", {1928, 7, 28, 1.20}},
        {"IE Dublin", {1916, 7, 1, 0.35}},
        {"GB London", {1944, 6, 6, 2}},
        {"NP Kathmandu", {1990, 1, 1, 5.45}},
        {"DE Ulm", {1879, 3, 14, 0.3958}},
        {"US.NY New York City", {2021, 3, 13, -5}},
        {"US.NY New York City", {2021, 3, 14, -4}},
        {"US.AK Juneau", {1860, 1, 1, 15.02}},
        {"RU Barnaul", {2020, 1, 1, 7}},
        {"VN Hanoi", {1972, 6, 1, 7}},
        {"VN Hue", {1972, 6, 1, 8}},
        {"CN Zhanjiang", {1995, 6, 1, 8}},
        {"CN Lhasa", {1995, 6, 1, 8}},
        {"CN Kashgar", {1995, 6, 1, 6}},
        {"PT Moncao", {1985, 1, 15, 0}},
        {"MX Rio Bravo", {2024, 7, 1, -5}},
        {"MN Uliastay", {2020, 1, 1, 8}},
        {"KZ Baykonyr", {2020, 1, 1, 5}},
    };
    // A town that the atlas lacks would simply never be looked up, so the rows that were met are
    // counted and compared with the table at the end.
    std::size_t found = 0;
    ForEachCountry([&](const T_Towns& atlas, const Country& country) {
        for (std::string_view line : atlas.Towns()) {
            const auto [first, last] = cases.equal_range(country.key + " " + ExtractTownName(line));
            for (auto row = first; row != last; ++row, ++found) {
                const auto [year, month, day, zone] = row->second;
                EXPECT_DOUBLE_EQ(
                    atlas.GetTownInfo(line, DateToCenturies(year, month, day, 12)).Zone, zone)
                    << line;
            }
        }
    });
    EXPECT_EQ(found, cases.size());
}

/// The C library's view of one zone. Times are in seconds since 1970.
class LibcZone {
public:
    // TZ and `tzset` act on the whole process. `At` therefore answers for the zone constructed
    // last, and two objects cannot be used in turn.
    explicit LibcZone(std::string_view name) {
        setenv("TZ", std::string(name).c_str(), 1);
        tzset();
    }

    static std::tm At(std::time_t moment) {
        std::tm local{};
        return *localtime_r(&moment, &local);
    }

    /// The offsets under which the clocks showed `noon`: two if they did so twice, and those on
    /// either side if they skipped it.
    std::vector<std::tm> AtLocalNoon(std::time_t noon) const {
        // `noon` is a local time written as if it were UTC. Taking the offset away gives a real
        // moment, and the offset is right only if it is also in force at that moment. For +1 h,
        // noon is tried at 11:00 UTC. The days before and after supply the offsets on both sides
        // of a change.
        std::vector<std::tm> nearby;
        std::vector<std::tm> exact;
        for (const std::time_t moment : {noon - Day, noon, noon + Day}) {
            const std::tm guess = At(moment);
            nearby.push_back(guess);
            const std::tm local = At(noon - guess.tm_gmtoff);
            if (local.tm_gmtoff == guess.tm_gmtoff) exact.push_back(local);
        }
        // No offset fits itself when the clocks skipped this noon, and then the nearby ones have
        // to do.
        return exact.empty() ? nearby : exact;
    }

    /// Of 1840 to 2050: the noons around each change, and one every few years.
    std::set<std::time_t> NoonsToCheck() const {
        std::set<std::time_t> noons;
        constexpr int Stride = 3; // days; no zone has changed and changed back within it
        for (std::time_t day = -47480; day < 29580; day += Stride) {
            const std::time_t noon = day * Day + Day / 2;
            // In steps of 3, `day` meets a multiple of 1000 once in 3000 days, or about eight
            // years: -47000, -44000 and so on.
            if (day % 1000 == 0) noons.insert(noon);
            if (At(noon).tm_gmtoff == At(noon + Stride * Day).tm_gmtoff) continue;
            // Moves on to the last noon with the old offset. The offsets differ at the two ends of
            // the stride, so this stops after two steps at most. If `noon` is day 10 and the
            // change falls between days 11 and 12, `before` ends at 11 and days 10 to 13 are
            // checked.
            std::time_t before = noon;
            while (At(before + Day).tm_gmtoff == At(noon).tm_gmtoff) before += Day;
            noons.insert({before - Day, before, before + Day, before + 2 * Day});
        }
        return noons;
    }
};

// The assertion leaves only this function, so a zone reports its first wrong day and the caller
// goes on to the next zone.
void ExpectAgreementWithLibc(const T_Towns& atlas, std::string_view line,
                             std::string_view zone_name) {
    const LibcZone zone(zone_name);
    for (const std::time_t noon : zone.NoonsToCheck()) {
        std::tm date{};
        gmtime_r(&noon, &date);
        const TownInfo town = atlas.GetTownInfo(
            line, DateToCenturies(date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, 12));
        // The sun takes 86400 / 360 = 240 seconds for a degree, so 15 degrees east are 3600
        // seconds.
        const double mean_time = PackedToDecimal(town.Lon) * 240;
        const auto agrees = [&](const std::tm& local) {
            const std::string_view name = local.tm_zone;
            const auto offset = static_cast<double>(local.tm_gmtoff);
            // Where the C library has no time ("-00") or local mean time, the town's own longitude
            // counts, not that of the zone's main city. The exception is a mean time half a day or
            // more away, as for Juneau in 1860: it lies west of Greenwich but kept 15.02 east, so
            // the library's offset is used.
            const bool own_time =
                name == "-00" || (name == "LMT" && std::abs(offset - mean_time) < Day / 2.0);
            // Half a minute is allowed, which covers rounding to whole minutes, and the small rest
            // is for floating point.
            return std::abs(PackedToDecimal(town.Zone) * 3600 - (own_time ? mean_time : offset)) <=
                   30.001;
        };
        // One match is enough, because a noon that came twice or never has more than one right
        // answer.
        ASSERT_TRUE(std::ranges::any_of(zone.AtLocalNoon(noon), agrees))
            << line << " in " << zone_name << " has " << town.Zone << " on "
            << std::put_time(&date, "%F");
    }
}

/// The zones are dealt out to several tests, which can run side by side.
class RealAtlasShare : public testing::TestWithParam<int> {};
constexpr int Shares = 6;
INSTANTIATE_TEST_SUITE_P(, RealAtlasShare, testing::Range(0, Shares));

TEST_P(RealAtlasShare, AgreesWithTheCLibraryInEveryZone) {
    TMultiFile file(DATA_FOLDER + std::string(AtlasDataFile));
    // Every share walks the whole atlas and collects all zones, not just its own.
    std::set<std::string> zones;
    ForEachCountry([&](const T_Towns& atlas, const Country& country) {
        for (file.OpenSection(country.key); !file.EndOfSection();) {
            const std::string rule_line = file.ReadLine();
            const auto words = SplitWords(rule_line, "="); // name, rules, zone
            // A zone is checked with the first town rule that names it. It has to be entered
            // before the share is chosen, so that every share numbers the zones alike: the seventh
            // has 7 % 6 = 1 and belongs to share 1 alone.
            if (words.size() != 3 || !zones.emplace(words[2]).second) continue;
            if (std::ssize(zones) % Shares != GetParam()) continue;
            const auto town = std::ranges::find(atlas.Towns(), words[0], [](std::string_view line) {
                return ExtractWord(2, line, "@");
            });
            ASSERT_NE(town, atlas.Towns().end());
            ExpectAgreementWithLibc(atlas, *town, words[2]);
        }
    });
    // The count includes the zones of the other shares, so it holds in each, and an empty data
    // file cannot pass.
    EXPECT_GT(zones.size(), 340);
}

} // namespace
} // namespace lumvaro
