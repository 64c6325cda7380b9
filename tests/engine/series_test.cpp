/*
 * Evaluates the position series at fixed times and compares longitude, latitude and distance with
 * published-style figures. The figures stay text until ExpectFigure reads them, because the number
 * of digits written sets the tolerance. Time is in centuries from Julian day 2451545, so -0.5 is
 * fifty years earlier.
 */
#include "engine/series/series.h"

#include <gtest/gtest.h>

#include "core/words.h"

namespace lumvaro {
namespace {

/// Within one unit of the figure's last digit.
void ExpectFigure(double actual, std::string_view figure) {
    // Characters after the point: "0.466472" has 6, which allows 0.000001. A final zero counts as
    // well, so "253.7830" is held to 0.0001.
    const auto decimals = static_cast<double>(ExtractWord(2, figure, ".").size());
    EXPECT_NEAR(actual, std::stod(std::string(figure)), std::pow(10, -decimals));
}

TEST(Series, ReproduceTheirCheckValues) {
    // The Moon's distances are in Earth radii, around 60, and the others in astronomical units. A
    // new row needs its three figures in this order, separated by spaces.
    const std::tuple<Polar (*)(double), double, const char*> cases[] = {
        // series, t, longitude latitude distance
        {SunEcliptic, 0, "280.3774646 0.000212629 0.98332685"},
        {SunEcliptic, -0.5, "280.0110438 -0.0000072128 0.98324328"},
        {SunEcliptic, 0.25, "280.5631722 -0.00018177 0.98335613"},
        {MoonEcliptic, 0, "223.3189072 5.1709209 63.0964758"},
        {MoonEcliptic, -0.5, "61.4121888 3.7815936 62.6495433"},
        {MoonEcliptic, 0.25, "290.5484404 -4.7163066 59.9857704"},
        {MoonEquatorial, 0, "222.4437482 -10.8979088 63.0964760"},
        {MoonEquatorial, -0.5, "58.4473992 24.1514004 62.6495433"},
        {MercuryEcliptic, 0, "253.7830 -3.0225 0.466472"},
        {MercuryEcliptic, 1, "306.8291 -6.8370 0.430001"},
        {VenusEcliptic, 0, "182.60303 3.26460 0.7202117"},
        {VenusEcliptic, -0.5, "81.77833 0.32833 0.7200988"},
        {MarsEcliptic, 0, "359.4475 -1.4196 1.391204"},
        {MarsEcliptic, 1, "67.8394 0.5567 1.510081"},
        {JupiterEcliptic, 0, "36.2948 -1.1747 4.965397"},
        {JupiterEcliptic, 1, "191.0306 1.2991 5.451432"},
        {SaturnEcliptic, 0, "45.72153 -2.30324 9.1838338"},
        {SaturnEcliptic, -0.5, "163.78776 1.92298 9.3532291"},
        {UranusEcliptic, 0.25, "55.74288 -0.24426 19.5533067"},
        {UranusEcliptic, -0.5, "93.05871 0.25495 18.9455109"},
        {NeptuneEcliptic, 0, "303.9330 0.2417 30.120278"},
        {NeptuneEcliptic, 1, "165.5833 0.9515 30.207401"},
        {PlutoEcliptic, 0, "250.5455 11.1614 30.223514"},
        {PlutoEcliptic, 1, "33.5152 -16.7923 48.933311"},
    };
    for (const auto& [series, t, figures] : cases) {
        // A function pointer says little in a failure message, so the figures identify the row.
        SCOPED_TRACE(figures);
        const Polar position = series(t);
        ExpectFigure(position.longitude, ExtractWord(1, figures, " "));
        ExpectFigure(position.latitude, ExtractWord(2, figures, " "));
        ExpectFigure(position.distance, ExtractWord(3, figures, " "));
    }
}

} // namespace
} // namespace lumvaro
