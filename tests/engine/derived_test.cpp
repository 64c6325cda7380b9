/*
 * Checks values derived from positions: place in the houses, phase, and the longitude that belongs
 * to a declination. The first and last tests verify results mainly through the geometry they must
 * satisfy, the middle one against dated events.
 */
#include "engine/derived.h"

#include <gtest/gtest.h>

#include "engine/angles.h"
#include "engine/mundane.h"
#include "engine/transforms.h"
#include "support/reference.h"

namespace lumvaro {
namespace {

TEST(Mundane, TheBodyLiesOnTheHouseCircleOfItsPosition) {
    for (const double latitude : {0.0, 40.0, -60.0, 74.8, 80.0, -85.0}) {
        for (const double declination : {-23.0, 5.0, 23.0}) {
            for (int hour_angle = 7; hour_angle < 360; hour_angle += 20) {
                SCOPED_TRACE(testing::Message()
                             << latitude << ' ' << declination << ' ' << hour_angle);
                const double position =
                    MundanePosition(latitude, declination, 100, 100 + hour_angle);
                const double from_meridian = SignedArcDiff(270, position);
                // Runs from 0 on the meridian to 1 or -1 at positions 0 and 180, folding back
                // beyond a quarter circle.
                const double pole_share = ArcSinR(SinD(from_meridian)) / (Pi / 2);
                const double q = TanD(latitude) * TanD(declination);
                EXPECT_NEAR(SinD(from_meridian + hour_angle), -q * pole_share, 1e-6);
                // The sine of the altitude is cos(latitude) cos(declination) times this sum, so
                // the signs agree; with q above 1 the body stays up all day.
                EXPECT_EQ(position > 180, CosD(hour_angle) + q > 0) << "above the horizon";
            }
        }
    }
    EXPECT_NEAR(MundanePosition(0, 10, 0, 30), 240, 1e-6);
}

TEST(Phases, AtKnownConfigurations) {
    const std::tuple<TBirthRec, TPointIndex, double> cases[] = {
        {{2000, 1, 21, 4.40}, ptMoon, 180}, // full moon
        {{2000, 1, 14, 13.34}, ptMoon, 90}, // first quarter
        {{2004, 6, 8, 8.20}, ptVenus, 0},   // transit
        {{2003, 8, 28, 18}, ptMars, 0},     // opposition
        {{2004, 9, 15, 13}, ptMars, 180},   // conjunction
        {{2003, 12, 30, 12}, ptMars, 90},   // eastern quadrature
        {{2004, 8, 17, 19}, ptVenus, 90},   // greatest western elongation
    };
    for (const auto& [birth, body, phase] : cases) {
        EXPECT_LT(ArcDistance(ChartOf(birth).Phase[body] - phase), 1) << body << ' ' << phase;
    }
    const TChartRec sun_only = ChartOf({2000, 1, 1}, PointSet().set(ptSun));
    EXPECT_EQ(sun_only.Phase[ptSun], 0);
    EXPECT_EQ(sun_only.Phase[ptMars], NoValue);
}

TEST(DeclinationLongitude, FindsThePointOfTheEclipticAndMirrorsWhatIsBeyondIt) {
    for (const double longitude : {10, 100, 200, 300}) {
        // Two longitudes share a declination, such as 10 and 170, so right ascension has to
        // decide.
        const auto [right_ascension, declination] = EclToEqu({longitude, 0}, 1);
        EXPECT_NEAR(DeclinationLongitude(declination, right_ascension, 1), longitude, 1e-9);
    }
    // The ecliptic reaches about 23.44 degrees; -30 lies 6.56 beyond and is mirrored to -16.88. At
    // -80 the mirror image, 33.12, is out of reach as well, so the answer is 0.
    EXPECT_NEAR(EclToEqu({DeclinationLongitude(-30, 280, 1), 0}, 1).declination, -16.88, 0.01);
    EXPECT_EQ(DeclinationLongitude(-80, 280, 1), 0);
}

} // namespace
} // namespace lumvaro
