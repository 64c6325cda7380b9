/*
 * Checks how town lists are read and how towns are drawn. Short made-up lists go through
 * LoadMapTowns or the TTown constructor, and the drawn result is measured by the extent or the
 * number of its inked pixels. The last test takes the real list, predicts where each name would
 * go, and draws the pairs that might collide to see that no ink is lost.
 */
#include "map/map_towns.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/text.h"
#include "map/fonts.h"
#include "support/temp_folder.h"

namespace lumvaro {
namespace {

using namespace testing;

/// The box around all that is not white, less its right and bottom edges.
Rect InkedBox(int width, const MapTowns& towns) {
    Bitmap picture(width, 100, White);
    Canvas canvas(picture);
    // These bounds make one degree one pixel, so 49N 100E lands on column 100, row 99 - 49 = 50.
    DrawMapTowns(canvas, {{0, 0, width - 1, 99}, {0, 99, width - 1.0, 0}}, towns);
    // Starts inside out, so that the first inked pixel sets all sides; a blank picture gives
    // {width, 100, 0, 0}. Rows are visited in rising order, so the bottom needs no max.
    Rect box = {width, 100, 0, 0};
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < width; ++x) {
            if (picture.ColorAt({x, y}) == White) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return box;
}

TEST(MapTowns, Lines) {
    // "CAP" counts in either case but only as a whole word, so "CAPITAL" leaves the town ordinary.
    // Minutes stop after two digits: 12W3000000099 is 12 + 30 / 60 west. A place that cannot be
    // read leaves both coordinates 0, a comment must start in the first column, and names are cut
    // at 32 characters.
    const std::tuple<const char*, const char*, double, double, TTownKind> cases[] = {
        {"Paris 48N52 2E20 cap more", "Paris", 48 + 52 / 60.0, 2 + 20 / 60.0, tnCapital},
        {"  Santiago  33S27 70W40 CAPITAL", "Santiago", -33.45, -70 - 40 / 60.0, tnOrdinary},
        {"Plain 40,30 12W3000000099 SM", "Plain", 40.5, -12.5, tnSmall},
        {"Abc 40n43 1e300", "Abc", 0, 0, tnOrdinary},
        {" /* 1N00", "/*", 1, 0, tnOrdinary},
        {"/* A comment 1N00 that is longer than a name", "/* A comment 1N00 that is longer", 0, 0,
         tnComment},
    };
    const TempFolder folder;
    std::string list;
    // The extra line end puts a blank line after each town, and the size check below shows that
    // blank lines add no entry.
    for (const auto& row : cases) list += std::string(std::get<0>(row)) + "\r\n\n";
    const MapTowns towns = LoadMapTowns(folder.Write("list", list))->towns;
    ASSERT_EQ(towns.size(), std::size(cases));
    for (auto town = towns.begin(); const auto& [line, name, latitude, longitude, kind] : cases) {
        EXPECT_THAT(*town++, FieldsAre(name, DoubleEq(latitude), DoubleEq(longitude), kind))
            << line;
    }
}

TEST(MapTowns, OnlyAWidePictureGetsNamesAndTheyAvoidEachOther) {
    const TTown town("Name 49N00 100E00");
    // At 1200 pixels an ordinary town is a mark of 2 by 2 and a capital one of 4 by 4, with no
    // name. The comment and the town with an impossible longitude must leave no ink, or the box
    // would grow.
    EXPECT_THAT(InkedBox(1200, {town, TTown("/* Comment"), TTown("Far 1N00 99999999E0")}),
                FieldsAre(99, 49, 101, 51));
    EXPECT_THAT(InkedBox(1200, {TTown("Name 49N00 100E00 CAP")}), FieldsAre(98, 48, 102, 52));
    EXPECT_THAT(InkedBox(3600, {town}), FieldsAre(98, 48, Gt(125), Gt(57)));
    // The same town twice makes the second name move up, which raises the top of the ink from row
    // 48 to about 40.
    EXPECT_THAT(InkedBox(3600, {town, town}),
                FieldsAre(98, AllOf(Ge(38), Le(41)), Gt(125), Gt(57)));
}

constexpr Projection Widest = {{0, 0, 3599, 1799}, WorldMapBounds};

std::ptrdiff_t InkedPixels(const MapTowns& towns) {
    Bitmap picture(3600, 1800, White);
    Canvas canvas(picture);
    DrawMapTowns(canvas, Widest, towns);
    // Counts whatever differs from the first pixel, so the top left corner must stay blank.
    return std::ssize(picture.pixels) - std::ranges::count(picture.pixels, picture.pixels.front());
}

TEST(MapTowns, TheRealListNamesTheGreatCitiesAndNoNameIsCoveredOrCut) {
    // These alone may come near enough to an earlier name to be moved, or to touch its line.
    const std::set<std::string> squeezed_in = {"Accra", "Kolkata", "Munich",
                                               "Rio\xA0"
                                               "de\xA0Janeiro"};
    std::vector<std::pair<TTown, Rect>> labels;
    std::set<TTownKind> kinds;
    const auto list = LoadMapTowns(DATA_FOLDER "AtlasT.twn");
    for (const TTown& town : list->towns) {
        if (town.FKind == tnComment) continue;
        kinds.insert(town.FKind);
        const Font& font = town.FKind == tnCapital ? Arial<9>() : Arial<8, FontStyle::Italic>();
        const Point at = {Widest.Column(town.FLongitude), Widest.Row(town.FLatitude)};
        // A name starts at its town's column, so one that passes column 3600 would be cut off.
        EXPECT_LE(at.x + font.TextWidth(town.FName), 3600) << town.FName;

        // The label is at least as wide as a fixed sample text, which makes the search for
        // neighbours wider than short names alone would need.
        const int width = std::max(font.TextWidth(town.FName), font.TextWidth("Yes it is") + 1);
        const Rect label = {at.x, at.y, at.x + width, at.y + font.TextHeight()};
        // Comparing with earlier towns alone still meets each pair once, in the order in which it
        // is drawn.
        for (const auto& [neighbour, other] : labels) {
            const bool overlaps = label.left < other.right && other.left < label.right &&
                                  label.top < other.bottom && other.top < label.bottom;
            if (!overlaps) continue;
            SCOPED_TRACE(town.FName + " beside " + neighbour.FName);
            EXPECT_TRUE(squeezed_in.contains(town.FName));
            // Ink that overlaps is counted once in the joint picture, so equal sums mean that
            // neither town covers the other.
            EXPECT_EQ(InkedPixels({neighbour, town}),
                      InkedPixels({neighbour}) + InkedPixels({town}));
        }
        labels.emplace_back(town, label);
    }
    EXPECT_EQ(kinds.size(), 3);
    EXPECT_GT(labels.size(), 300);

    std::set<std::string> names;
    // Names hold \xA0 between their words, which is removed so that the expected names can be
    // plain text.
    for (const TTown& town : list->towns) names.insert(DelChar(town.FName, '\xA0'));
    EXPECT_THAT(names,
                IsSupersetOf({"Istanbul", "Lagos", "RiodeJaneiro", "SaoPaulo", "Kolkata", "Dhaka",
                              "Toronto", "SanFrancisco", "Vienna", "Canberra", "Sydney", "Kyiv"}));
    EXPECT_THAT(names, Each(Not(AnyOf("Monaco", "Gibraltar", "Grytviken"))));
}

} // namespace
} // namespace lumvaro
