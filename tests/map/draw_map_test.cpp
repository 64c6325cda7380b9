/*
 * Draws whole world maps and compares single pixels with positions worked out in the test itself.
 * Reference rows supply the birth data and the expected line positions; PictureOf draws the chart
 * and passes it through GIF, PixelOf turns a latitude and longitude into a pixel, and HasColorNear
 * looks for the expected colour round it. The Badges tests use a small blank sheet instead and
 * read back the positions that drawing calls add to sheet_.placed, so the order of calls within
 * such a test matters.
 */
#include "map/draw_map.h"

#include <gmock/gmock.h>

#include "engine/angles.h"
#include "map/fonts.h"
#include "map/lines.h"
#include "platform/graphics/gif.h"
#include "support/decode_gif.h"
#include "support/reference.h"

namespace lumvaro {
namespace {

using namespace testing;

constexpr int Width = 3600;
constexpr int Height = 1800;

// Written out, so that the product's own projection is checked and not assumed.
Point PixelOf(double latitude, double longitude) {
    // Column 0 stands for longitude -180.6024 and row 0 for latitude 90.4, so the equator falls on
    // 90.4 / 181.1 * 1799 = 898.01, row 898. Callers pass sums such as mc + 180 unreduced and rely
    // on SignedArcDiff to bring them back into range.
    return {RoundToInt((SignedArcDiff(0, longitude) + 180.6024) / 360.6024 * (Width - 1)),
            RoundToInt((90.4 - latitude) / 181.1 * (Height - 1))};
}

// The search covers a square of 2 * reach + 1 pixels a side, nine pixels by default, and wants the
// exact colour. Contains must come before ColorAt, because a square round a point at the edge
// reaches outside the picture.
bool HasColorNear(const Bitmap& picture, Point centre, Color color, int reach = 1) {
    for (int y = centre.y - reach; y <= centre.y + reach; ++y) {
        for (int x = centre.x - reach; x <= centre.x + reach; ++x) {
            if (picture.Contains({x, y}) && picture.ColorAt({x, y}) == color) return true;
        }
    }
    return false;
}

TMapFile WorldMap() {
    return {VectorPicture::Load(DATA_FOLDER "World.svg"), WorldMapBounds};
}

Bitmap PictureOf(const TBirthRec& birth, bool rise_set_mode) {
    Bitmap picture(Width, Height, White);
    Canvas canvas(picture);
    DrawMap(canvas, {0, 0, Width - 1, Height - 1}, WorldMap(),
            LoadMapTowns(DATA_FOLDER "AtlasT.twn")->towns, ChartOf(birth), rise_set_mode);
    // The round trip makes the tests judge the colours of the finished GIF, not those on the
    // canvas.
    return DecodeGif(EncodeGif(picture));
}

/// Other lines and badges cover a line here and there, so it is looked for at many places.
void ExpectLines(const Bitmap& picture, Color color, double mc_longitude, double declination) {
    int samples = 0, mc = 0, ic = 0, rising = 0, setting = 0;
    // Steps of 4 from -58 to 58 give 30 samples. Stopping at 58 keeps the argument of ArcCosR
    // within -1 to 1 for declinations up to 32 degrees.
    for (double latitude = -58; latitude <= 58; latitude += 4, ++samples) {
        // This is the distance in longitude from the MC line to the rising line in the west and
        // the setting line in the east. It is 90 at declination 0, and about 111 at latitude 45
        // with declination 20.
        const double semi_arc = ArcCosR(-TanD(latitude) * TanD(declination)) * DegreesPerRadian;
        mc += HasColorNear(picture, PixelOf(latitude, mc_longitude), color);
        ic += HasColorNear(picture, PixelOf(latitude, mc_longitude + 180), color);
        rising += HasColorNear(picture, PixelOf(latitude, mc_longitude - semi_arc), color);
        setting += HasColorNear(picture, PixelOf(latitude, mc_longitude + semi_arc), color);
    }
    // Of 30 samples, each of the four lines must show up at 27 or more.
    EXPECT_THAT((std::array{mc, ic, rising, setting}), Each(Ge(samples - 3)));
}

TEST(Picture, EveryLineOfBothKindsIsWithinAPixelOfTheReference) {
    const std::vector<ReferenceRow> rows = ReadReference("lines.tsv");
    // The kind is a column prefix: with "ecliptic_" the row is read at "ecliptic_mc_longitude",
    // and the empty prefix also switches rise_set_mode on.
    for (const std::string kind : {"", "ecliptic_"}) {
        std::optional<Bitmap> picture;
        for (const ReferenceRow& row : rows) {
            SCOPED_TRACE(kind + row.line);
            // A new picture is drawn at each Sun row and reused for the rows after it. The Sun
            // must therefore come first for each birth, and first in the file, or the optional is
            // still empty when it is read.
            if (row.Body() == ptSun) picture = PictureOf(row.Birth(), kind.empty());
            ExpectLines(*picture, BodyColor(row.Body()), row[kind + "mc_longitude"],
                        row[kind + "declination"]);
        }
    }
}

TEST(Picture, HasItsTownsAndTellsTheMcFromTheIcByColour) {
    const ReferenceRow sun = ReadReference("lines.tsv").front();
    const Bitmap picture = PictureOf(sun.Birth(), true);
    // Looks in a square of 13 pixels a side round row 54, which is 0.03 * 1800, where the badges
    // of meridian lines are expected.
    const auto badge_has = [&](double longitude, Color color) {
        return HasColorNear(picture, {PixelOf(0, longitude).x, RoundToInt(0.03 * Height)}, color,
                            6);
    };
    const double mc = sun["mc_longitude"];
    EXPECT_TRUE(badge_has(mc, White) && !badge_has(mc, Aqua));
    EXPECT_TRUE(badge_has(mc + 180, Aqua) && !badge_has(mc + 180, White));

    // No tolerance here: the town's mark must cover the very pixel that PixelOf gives.
    EXPECT_EQ(picture.ColorAt(PixelOf(48.85, 2.35)), Red) << "Paris";
    EXPECT_EQ(picture.ColorAt(PixelOf(-33.87, 151.21)), Blue) << "Sydney";
}

TEST(Picture, CoastsLieAtTheirCoordinates) {
    const TMapFile map = WorldMap();
    const Bitmap& picture = map.FPicture->Rendered(Width, Height);
    const Color sea = picture.ColorAt(PixelOf(0, -30));
    const Color land = picture.ColorAt(PixelOf(-25, 130));
    // If both samples had one colour, the checks below could pass on a picture without coasts.
    ASSERT_NE(sea, land);
    const std::tuple<const char*, double, double> capes[] = {
        {"Cape Agulhas", -34.83, 20.00}, {"Cape Comorin", 8.08, 77.55},
        {"Point Barrow", 71.35, -156.5}, {"Cape Byron", -28.64, 153.64},
        {"Cabo da Roca", 38.78, -9.50},  {"East Cape", -37.69, 178.55},
        {"Cape Branco", -7.15, -34.80},  {"Cape Chelyuskin", 77.72, 104.25}};
    // A cape needs sea and land within 3 pixels, and a pixel is about 0.1 degree, so a coast may
    // be off by roughly 0.3 degree.
    for (const auto& [name, latitude, longitude] : capes) {
        EXPECT_TRUE(HasColorNear(picture, PixelOf(latitude, longitude), sea, 3)) << name;
        EXPECT_TRUE(HasColorNear(picture, PixelOf(latitude, longitude), land, 3)) << name;
    }
    // The date line at -180 lies about 6 columns in from the left edge, so these 12 columns of the
    // bottom row cover both sides of it.
    for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(picture.ColorAt({x, Height - 1}), land) << "no seam at the date line";
    }
}

class Badges : public Test {
protected:
    /// The longitude on the ecliptic that culminates over Greenwich at `Moment`, roughly.
    static constexpr Ecliptic Overhead = {279.6, 0};
    static constexpr Instant Moment = 1;

    // The order of these members matters: the canvas draws on the picture and the sheet on the
    // canvas.
    Bitmap picture_{600, 300, White};
    Canvas canvas_{picture_};
    MapSheet sheet_{canvas_, {{0, 0, 599, 299}, WorldMapBounds}};
};

TEST_F(Badges, OnAMeridianTheyStepDownOnce) {
    for (TPointIndex body = 0; body < 3; ++body) {
        DrawMeridianLineEcliptic(sheet_, Overhead, Moment, body, {White, Black, 0.97});
    }
    // Bodies on the same meridian ask for the same spot. The second moves down by 1.2 text
    // heights, and the third stops there too instead of moving a second time.
    const int step = RoundToInt(1.2 * BadgeFont().TextHeight());
    EXPECT_THAT(sheet_.placed,
                ElementsAre(Point{300, 9}, Point{300, 9 + step}, Point{300, 9 + step}));
    // A zero direction leaves the badge where it is even on an occupied spot. With (-1, 3) it
    // slides 5 columns left and 16 rows down, about one column for three rows.
    EXPECT_EQ(ShiftBadgeFromPlaced(sheet_.placed, {300, 9}, {0, 0}, 18), (Point{300, 9}));
    EXPECT_EQ(ShiftBadgeFromPlaced(sheet_.placed, {282, 9}, {-1, 3}, 18), (Point{277, 25}));
}

TEST_F(Badges, ACurveGetsOneAtEachCrossingOfItsRow) {
    DrawAscDscCurveWithLatitude(sheet_, {Overhead.longitude, NoValue}, Moment, ptSun,
                                {Red, Yellow, 0.5});
    const auto near = [](int value) { return AllOf(Ge(value - 1), Le(value + 1)); };
    // The row at half height is the equator, where a body rises and sets 90 degrees from its
    // meridian whatever its declination. That gives columns near 150 and 449.
    EXPECT_THAT(sheet_.placed,
                ElementsAre(FieldsAre(near(150), near(149)), FieldsAre(near(449), near(149))));
}

TEST_F(Badges, ACurveThatMissesTheRowIsMarkedHalfwayUp) {
    // The row at 0.97 lies near latitude 85, but with the Sun about 23 degrees south the curve
    // ends near latitude 67. The marks then appear at the equator and are not entered in placed.
    DrawAscDscCurveEcliptic(sheet_, Overhead, Moment, ptSun, {Red, Yellow, 0.97});
    EXPECT_THAT(sheet_.placed, IsEmpty());
    for (const int x : {150, 449}) EXPECT_TRUE(HasColorNear(picture_, {x, 149}, Yellow, 4)) << x;
}

TEST_F(Badges, EachBodyHasItsOwnSymbolAndStaysAboveTheBottom) {
    std::set<std::vector<std::uint8_t>> looks;
    for (const std::string_view glyph : PointGlyphs) {
        // Row 299 is the sheet's last, so the badge has to be pushed up: its blue edge ends on row
        // 298 and row 299 stays white.
        DrawGlyphBadge(canvas_, {20, 299}, sheet_.projection.rect, {glyph, Red, Yellow, Blue});
        looks.insert(picture_.pixels);
        EXPECT_TRUE(HasColorNear(picture_, {20, 290}, Red, 4)) << glyph;
    }
    EXPECT_EQ(looks.size(), BodyCount);
    EXPECT_EQ(picture_.ColorAt({20, 298}), Blue);
    EXPECT_EQ(picture_.ColorAt({20, 299}), White);

    const auto look_of = [](std::string_view text, const Font& font) {
        Bitmap cell(30, 30, White);
        Canvas(cell).TextOut({0, 0}, text, font, Black);
        return cell.pixels;
    };
    const std::pair<TPointIndex, char32_t> symbols[] = {
        {ptSun, U'☉'},     {ptMoon, U'☽'},   {ptMercury, U'☿'}, {ptVenus, U'♀'},   {ptMars, U'♂'},
        {ptJupiter, U'♃'}, {ptSaturn, U'♄'}, {ptUranus, U'♅'},  {ptNeptune, U'♆'}, {ptPluto, U'♇'}};
    for (const auto& [body, symbol] : symbols) {
        // Mapping "x" to the Unicode symbol gives a reference drawing, which the glyph in
        // BadgeFont must match pixel for pixel.
        const Font plain({"Symbol", "DejaVu Sans", {{'x', symbol}}}, 11, FontStyle::Regular);
        EXPECT_TRUE(look_of(PointGlyphs[body], BadgeFont()) == look_of("x", plain)) << body;
    }
}

} // namespace
} // namespace lumvaro
