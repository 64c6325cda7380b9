/*
 * Checks the path from series or Kepler orbit to geocentric and topocentric position. Reference
 * rows test whole charts, and the other cases take single stages and compare them with a known
 * amount, with a numerical derivative or with a second theory. Angles are in degrees. The series
 * count centuries from Julian day 2451545, whereas an Instant has the value 1 at that moment.
 */
#include "engine/positions.h"

#include <gtest/gtest.h>

#include "engine/angles.h"
#include "engine/geocentric.h"
#include "engine/kepler.h"
#include "engine/series/series.h"
#include "engine/transforms.h"
#include "support/reference.h"
#include "support/scoped_setting.h"

namespace lumvaro {
namespace {

TEST(Positions, AgreeWithDe431) {
    for (const ReferenceRow& row : ReadReference("positions.tsv")) {
        SCOPED_TRACE(row.line);
        const TChartRec chart = ChartOf(row.Birth());
        // Degrees: the Moon is allowed 54 arcseconds, the other bodies about 22.
        const double tolerance = row.Body() == ptMoon ? 0.015 : 0.006;
        for (const auto& [kind, column] : {std::pair(vkLon, "longitude"),
                                           {vkLat, "latitude"},
                                           {vkRA, "right_ascension"},
                                           {vkDecl, "declination"}}) {
            EXPECT_NEAR(ChartValue(chart, kind, row.Body()), row[column], tolerance) << column;
        }
    }
}

TEST(Positions, AberrationHoldsTheSunBack) {
    const Polar sun = SunEcliptic(0);
    // True minus apparent longitude in arcseconds, positive when the Sun is seen behind its true
    // place. A plain difference will do, because the Sun is near 280 degrees here, far from the
    // step at 360.
    const auto lag = [&](Reduction reduction) {
        const Vector position = GeocentricPosition(0, {}, sun, Planet::Sun, reduction).position;
        return (sun.longitude - RectToPolar(position).longitude) * 3600;
    };
    EXPECT_NEAR(lag(Reduction::LightTime), 0, 1e-6);
    EXPECT_NEAR(lag(Reduction::LightTimeAndAberration), 20.135, 0.001);
    EXPECT_EQ(GeocentricPosition(0, {10, 0, 1}, sun, Planet::Earth, Reduction::LightTime).distance,
              0);

    // Has to be read before the setting below, which lasts to the end of the test. Instant 1 is
    // the same moment as t = 0 above, hence the same 20.135.
    const double apparent = SunPosition(1).longitude;
    const ScopedSetting geometric(ApparentMode, 0);
    EXPECT_NEAR((SunPosition(1).longitude - apparent) * 3600, 20.135, 0.01);
}

TEST(Positions, VelocitiesMatchTheMotionOfTheSeries) {
    const std::pair<Planet, Polar (*)(double)> planets[] = {
        {Planet::Mercury, MercuryEcliptic}, {Planet::Venus, VenusEcliptic},
        {Planet::Mars, MarsEcliptic},       {Planet::Jupiter, JupiterEcliptic},
        {Planet::Saturn, SaturnEcliptic},   {Planet::Uranus, UranusEcliptic},
        {Planet::Neptune, NeptuneEcliptic}, {Planet::Pluto, PlutoEcliptic}};
    for (const auto& [planet, series] : planets) {
        const double t = -0.137;
        const Vector step = PolarToRect(series(t + CenturiesPerHour)) + -1 * PolarToRect(series(t));
        // With an empty position for the Sun, the planet's velocity still contains the Earth's
        // motion reversed. Subtracting the Sun's velocity, which is that part alone, leaves the
        // planet's own, to be compared with its hourly step times 24.
        const Vector velocity = GeocentricPosition(t, series(t), {}, planet, {}).velocity +
                                -1 * GeocentricPosition(t, {}, {}, Planet::Sun, {}).velocity;
        EXPECT_LT(RectToPolar(24 * step + -1 * velocity).distance,
                  0.06 * RectToPolar(velocity).distance)
            << static_cast<int>(planet);
    }
}

TEST(Positions, ParallaxMovesANearBody) {
    // At instant 1 the sidereal time at longitude 0 is 18.697 hours, or 280.46 degrees. A body at
    // 100 is therefore below the horizon and one at 280.46 is high in the sky, nearer to the
    // observer and so shifted more.
    const Ecliptic below = TopocentricCorrection({100, 0, 0.0025}, {0, 0}, 1);
    EXPECT_NEAR(below.longitude, 100.0213, 1e-4);
    EXPECT_NEAR(below.latitude, -0.3763, 1e-4);
    const Ecliptic above = TopocentricCorrection({280.46, 0, 0.0025}, {0, 0}, 1);
    EXPECT_NEAR(above.longitude, 280.4454, 1e-4);
    EXPECT_NEAR(above.latitude, -0.3883, 1e-4);
}

TEST(Positions, KeplerOrbitsTakeOverForUranusAndNeptuneBefore1600) {
    // Delta T would shift the instants and with them the moment at which the theories change.
    const ScopedSetting as_given(DeltaTMode, 0);
    for (TPointIndex body = ptSaturn; body <= ptPluto; ++body) {
        const auto at = [&](Instant instant) {
            return PlanetPosition(body, instant, SunPosition(instant));
        };
        // 1e-12 centuries is about 3 milliseconds, too short for any visible motion, so a larger
        // jump means that another theory has taken over.
        const double jump = ArcDistance(at(-3).longitude - at(-3 - 1e-12).longitude);
        EXPECT_EQ(jump > 1e-5, body == ptUranus || body == ptNeptune) << body;
        EXPECT_LT(jump, 0.1) << body;
    }
    // The two theories are independent, so where both hold they check each other.
    for (int year = 1700; year <= 2000; year += 20) {
        const Instant instant = DateToCenturies(year, 1, 1, 0);
        const SunPlace sun = SunPosition(instant);
        for (const auto& [body, planet] :
             {std::pair(ptUranus, KeplerPlanet::Uranus), {ptNeptune, KeplerPlanet::Neptune}}) {
            EXPECT_LT(ArcDistance(KeplerGeocentric(planet, instant, sun.OnEcliptic()) -
                                  PlanetPosition(body, instant, sun).longitude),
                      0.04)
                << year << ' ' << body;
        }
    }
    // Degrees in and out: 5.554589 - 0.1 * 57.29578 * sin(5.554589) = 5. With an eccentricity of 3
    // there is no ellipse to solve for, and the call throws.
    EXPECT_NEAR(SolveKepler(5, 0.1), 5.554589, 1e-5);
    EXPECT_THROW(SolveKepler(100, 3), ArithmeticError);
}

} // namespace
} // namespace lumvaro
