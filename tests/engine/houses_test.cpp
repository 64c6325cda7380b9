/*
 * Checks house cusps, the fallback beyond the polar latitude, the house of a longitude and the
 * vertex against reference rows, geometry and one another. The calculations read global settings
 * such as HouseSystem and PolarFallback, so the cases change them through ScopedSetting, which
 * confines a change to its block. CuspsOf wraps that for one system at one latitude, and results
 * from two calls can then be compared directly.
 */
#include "engine/houses.h"

#include <gmock/gmock.h>

#include "engine/angles.h"
#include "engine/high_latitude.h"
#include "engine/transforms.h"
#include "support/reference.h"
#include "support/scoped_setting.h"

namespace lumvaro {
namespace {

// Centuries are counted from Julian day 2415020, so 0.7 * 36525 = 25567.5 days later is 2440587.5,
// the start of 1970.
constexpr Instant Moment = 0.7;

// The last argument, 345, is the longitude hsSolar counts from: its second cusp is 345 + 30 - 360
// = 15.
Cusps CuspsOf(THouseSystem system, double latitude, Instant instant = Moment) {
    const ScopedSetting chosen(HouseSystem, system);
    return CalcHouseCusps({latitude, 20}, instant, 345);
}

TEST(Houses, AgreeWithTheReference) {
    for (const ReferenceRow& row : ReadReference("houses.tsv")) {
        SCOPED_TRACE(row.line);
        const ScopedSetting system(HouseSystem, static_cast<THouseSystem>(row["system"]));
        const Cusps cusps = CalcHouseCusps({row["latitude"], row["longitude"]}, row.Moment(), 0);
        for (int house = 1; house <= HouseCount; ++house) {
            EXPECT_NEAR(cusps[house - 1], row["cusp" + std::to_string(house)], 0.01) << house;
        }
    }
}

TEST(Houses, SolarAndEastPointSystems) {
    EXPECT_EQ(CuspsOf(hsSolar, 50)[1], 15);
    const double ramc = SiderealAngle(Moment, 20);
    // Degrees of right ascension from the meridian. The first cusp from the East Point is due at
    // 90, and the third less 60 is that same cusp; the sixth of twelve east points is due at 90 +
    // 5 * 30 = 240.
    const auto from_meridian = [&](double cusp) {
        return ModReal(360, EclToEqu({cusp, 0}, Moment).right_ascension - ramc);
    };
    EXPECT_NEAR(from_meridian(CuspsOf(hsEqualFromEastPoint, 50)[2] - 60), 90, 1e-6);
    EXPECT_NEAR(from_meridian(CuspsOf(hsTwelveEastPoints, 50)[5]), 240, 0.01);
    EXPECT_EQ(CuspsOf(THouseSystem{13}, 50), Unknown<Cusps>);
}

TEST(Houses, EverySystemAnswersAtEveryLatitude) {
    // Without this the fallback could answer for the system under test at 80 and 90 degrees.
    const ScopedSetting keep(PolarFallback, pfKeepSystem);
    for (std::uint8_t system = 0; system <= hsPorphyry; ++system) {
        for (const double latitude : {-90.0, -66.9, 0.0, 66.9, 80.0, 90.0}) {
            // An hour turns the sky by about 15 degrees, so 24 steps bring the whole circle across
            // the meridian.
            for (int hour = 0; hour < 24; ++hour) {
                EXPECT_THAT(
                    CuspsOf(THouseSystem{system}, latitude, Moment + hour * CenturiesPerHour),
                    testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(360))));
            }
        }
    }
    EXPECT_THROW(FindSignChange(0, 90, 0, 2), ArithmeticError);
}

TEST(Houses, BeyondThePolarLatitudeTheFallbackDecides) {
    // Twelve east points do not depend on latitude, so the cusps for 70 also serve to recognise
    // the fallback at -67.000001. The limit itself, 67, still keeps the chosen system.
    const Cusps east_points = CuspsOf(hsTwelveEastPoints, 70);
    EXPECT_NE(CuspsOf(hsPlacidus, 70), east_points) << "without a dialog, as if cancelled";

    const ScopedSetting fallback(PolarFallback, pfTwelveEastPoints);
    EXPECT_EQ(CuspsOf(hsPlacidus, -67.000001), east_points);
    EXPECT_EQ(CuspsOf(hsPorphyry, 70), east_points);
    EXPECT_NE(CuspsOf(hsPlacidus, 67), east_points);
    EXPECT_NE(CuspsOf(hsWholeSign, 70), east_points);
}

TEST(Houses, TheDialogsChoiceBecomesTheSetting) {
    for (const auto& [answer, system] :
         {std::pair(std::optional<int>(), hsKoch), {-1, hsKoch}, {6, hsKoch}, {5, hsMorinus}}) {
        // HouseSystemAt writes an accepted answer into HouseSystem, so each pass has to start from
        // hsKoch again. No answer, -1 and 6 leave it as it was.
        const ScopedSetting before(HouseSystem, hsKoch);
        const ScopedSetting desktop(
            ShowAfterPolarDialog, [item = answer](const TDD_AfterPolar& dialog) {
                EXPECT_EQ(dialog.ListBox1.front(), "EQUAL HOUSES ASC");
                EXPECT_EQ(dialog.ListBox1[dialog.ItemIndex], "1 DAY - 12 EP");
                return item;
            });
        EXPECT_EQ(HouseSystemAt(70), system);
        EXPECT_EQ(HouseSystem, system);
    }
}

TEST(Houses, HouseOfALongitude) {
    TChartRec chart;
    EXPECT_EQ(HouseOfLongitude(chart, 10), 0);
    for (int i = 0; i < HouseCount; ++i) chart.Lon[ptFirstCusp + i] = (350 + 30 * i) % 360;
    // The cusps stand at 350, 20, 50 and so on. Longitude 20 lies on the second cusp and still
    // counts as house 1. By sign, 365 is 5 degrees, which shares its sign with the cusp at 20,
    // hence house 2.
    for (const auto& [longitude, between_cusps, same_sign] :
         {std::tuple(350, 1, 1), {365, 1, 2}, {20, 1, 2}, {21, 2, 2}, {-11, 12, 1}}) {
        EXPECT_EQ(HouseOfLongitude(chart, longitude), between_cusps) << longitude;
        const ScopedSetting mode(HouseSearchMode, hmSameSign);
        EXPECT_EQ(HouseOfLongitude(chart, longitude), same_sign) << longitude;
    }
}

TEST(Houses, TheVertexIsDueWest) {
    for (const Place place : {Place{48, 11}, {-35, 150}}) {
        const auto [right_ascension, declination] = EclToEqu({Vertex(Moment, place), 0}, Moment);
        const double hour_angle = SiderealAngle(Moment, place.longitude) - right_ascension;
        // A point on the prime vertical has tan(declination) = cos(hour angle) * tan(latitude).
        // That holds in the east too, so the positive sine below picks the west.
        EXPECT_NEAR(CosD(hour_angle) * TanD(place.latitude), TanD(declination), 1e-9);
        EXPECT_GT(SinD(hour_angle), 0);
    }
    EXPECT_NEAR(ArcDistance(Vertex(Moment, {0.05, 0}) - EastPoint(Moment, 0)), 180, 1e-9);
}

} // namespace
} // namespace lumvaro
