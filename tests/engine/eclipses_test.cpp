/*
 * Checks the search for new moons and solar eclipses around a moment, against reference rows,
 * known dates and its own results from another starting point. Instants are in centuries, so
 * offsets are scaled by CenturiesPerHour or CenturiesPerDay. DayOf() reduces a found moon to its
 * date for comparison, and global settings decide which eclipses count.
 */
#include "engine/eclipses.h"

#include <gtest/gtest.h>

#include "engine/time_text.h"
#include "support/reference.h"
#include "support/scoped_setting.h"

namespace lumvaro {
namespace {

std::string DayOf(const NewMoon& moon) {
    // Format 6 writes year, month and day as eight digits.
    return Known(moon.instant) ? *FormatJulianTime(6, moon.instant) : "none";
}

TEST(Lunations, MeanNewMoons) {
    for (const auto& [offset, instant, julian_day] : {std::tuple(0, 0.770855, 2443192.6525),
                                                      {-1, 0.770855, 2443163.0925},
                                                      {-1, 0, 2415021.0767}}) {
        // Instants count centuries of 36525 days from Julian day 2415020. For 0.770855, which is
        // day 2443175.48, offset 0 gives the next new moon and -1 the one before. Close to a new
        // moon the count can be off: at instant 0, -1 lands a day later.
        EXPECT_NEAR(NewMoonTime(offset, instant) * 36525 + 2415020, julian_day, 1e-4);
    }
}

TEST(Lunations, ANewMoonLessThanTwoHoursAheadCountsAsPrenatal) {
    const Instant new_moon = DateToCenturies(1999, 8, 11, 11.14);
    for (const auto& [hours, day] :
         {std::pair(-2.1, "19990713"), {-1.9, "19990811"}, {600, "19990811"}}) {
        // At -1.9 hours the new moon is still ahead but already counts; at -2.1 the one of July
        // does.
        EXPECT_EQ(DayOf(PrenatalLunation(new_moon + hours * CenturiesPerHour)), day) << hours;
    }
    EXPECT_EQ(PrenatalLunation(-60).instant, -60) << "too far from 1900 for the count";
}

TEST(Eclipses, AreFoundFromBothSidesInBothHemispheres) {
    for (const ReferenceRow& row : ReadReference("eclipses.tsv")) {
        SCOPED_TRACE(row.line);
        const Instant instant = row.Moment();
        // Starting 40 days early, more than a lunation, the search has to pass over another new
        // moon first.
        for (const NewMoon& found :
             {FindPrenatalPostnatalEclipses(instant + CenturiesPerDay, {}).prenatal,
              FindPrenatalPostnatalEclipses(instant - 40 * CenturiesPerDay, {}).postnatal}) {
            EXPECT_NEAR(found.instant, instant, 0.05 * CenturiesPerHour);
            EXPECT_NEAR(found.longitude, row["longitude"], 0.01);
        }
    }
}

TEST(Eclipses, AreFoundFarFromThePresentWithAndWithoutDeltaT) {
    using Date = std::tuple<int, int, int>;
    const auto noon = [](const Date& date) {
        return DateToCenturies(get<0>(date), get<1>(date), get<2>(date), 12);
    };
    // A birth, and the eclipses before and after it.
    const std::tuple<Date, Date, Date> cases[] = {
        {{100, 6, 1}, {100, 2, 27}, {100, 8, 23}},
        {{-300, 6, 1}, {-300, 1, 29}, {-300, 7, 26}},
    };
    for (const bool with_delta_t : {true, false}) {
        const ScopedSetting mode(DeltaTMode, with_delta_t);
        for (const auto& [birth, before, after] : cases) {
            SCOPED_TRACE(testing::Message() << get<0>(birth) << " in mode " << with_delta_t);
            const auto [prenatal, postnatal] = FindPrenatalPostnatalEclipses(noon(birth), {});
            EXPECT_NEAR(prenatal.instant, noon(before), CenturiesPerDay);
            EXPECT_NEAR(postnatal.instant, noon(after), CenturiesPerDay);
        }
    }
    // Here the count of lunations is off by more than one.
    for (const int year : {-4000, 8000}) {
        const Instant eclipse =
            FindPrenatalPostnatalEclipses(noon({year, 1, 1}), {}).postnatal.instant;
        ASSERT_TRUE(Known(eclipse)) << year;
        // The eclipse found first must come back as exactly the same instant when sought from a
        // day to either side.
        EXPECT_EQ(FindPrenatalPostnatalEclipses(eclipse - CenturiesPerDay, {}).postnatal.instant,
                  eclipse)
            << year;
        EXPECT_EQ(FindPrenatalPostnatalEclipses(eclipse + CenturiesPerDay, {}).prenatal.instant,
                  eclipse)
            << year;
    }
}

TEST(Eclipses, TheSettingsChooseWhichCount) {
    const auto next_after_2022 = [](const Place& place = {}) {
        return DayOf(
            FindPrenatalPostnatalEclipses(DateToCenturies(2023, 1, 1, 0), place).postnatal);
    };
    const ScopedSetting central(EclipseMinPercent, 95);
    // The setting is a set of bits, one for each kind, so 0 allows none.
    const ScopedSetting kinds(EclipseKinds, 1 << ekAnnular);
    EXPECT_EQ(next_after_2022(), "20231014");
    EclipseKinds = 1 << ekTotal;
    EXPECT_EQ(next_after_2022(), "20240408");
    EclipseKinds = 1 << ekHybrid;
    EXPECT_EQ(next_after_2022(), "20230420");
    EclipseKinds = 0;
    EXPECT_EQ(next_after_2022(), "none");

    // EclipseKinds is still 0, yet dates are found: the kinds do not restrict the search at a
    // place.
    const ScopedSetting mode(EclipseSearchMode, emAtPlace);
    EXPECT_EQ(next_after_2022({32.78, -96.80}), "20240408") << "Dallas";
    EXPECT_EQ(next_after_2022({25.70, 32.64}), "20270802") << "Luxor";
    EclipseSearchMode = TEclipseSearchMode{2};
    EXPECT_EQ(next_after_2022(), "none");
}

TEST(Eclipses, OneSeenOnlyThroughTheEarthDoesNotCount) {
    const ScopedSetting mode(EclipseSearchMode, emAtPlace);
    const Instant new_moon = NewMoonTime(0, DateToCenturies(2024, 4, 1, 0));
    EXPECT_TRUE(IsSolarEclipse(new_moon, {25, -104}));
    // It is around midnight at this place when the Moon passes the Sun on 8 April 2024.
    EXPECT_FALSE(IsSolarEclipse(new_moon, {12, 80}));
}

} // namespace
} // namespace lumvaro
