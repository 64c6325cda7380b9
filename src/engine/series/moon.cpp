/*
 * Computes the Moon's geocentric place from a trigonometric series. The mean elements, corrected
 * for slow changes, become phasors whose multiples are combined for each table row. The solar rows
 * add to shared sums for the longitude, the argument of latitude, the latitude factor and the
 * parallax, and the latitude and distance are formed once these are complete. The equatorial form
 * rotates the same result to the true equator.
 */
#include "engine/interpolation.h"
#include "engine/series/moon_terms.h"
#include "engine/series/series.h"
#include "engine/transforms.h"

namespace lumvaro {
namespace {

// 2 pi and the radian as the lunar series was fitted with them.
constexpr double MoonTurn = 6.283185308;
constexpr double ArcsecondsPerRadian = 206264.81;

double MoonTurnSine(MeanMotion angle, double t) {
    // Whole turns are dropped before the multiplication, so that the sine gets a small argument
    // and keeps its precision when t is large.
    return std::sin(MoonTurn * Frac(angle.Revolutions(t)));
}

// Serves twice: for the slow corrections, in arcseconds, and for the corrected elements, in
// radians.
struct Elements {
    double longitude;
    double anomaly;
    double sun_anomaly;
    double latitude_argument;
    double elongation;
    double inclination; // a pure number: its change, or the factor that it makes
};

/// The slow corrections to the mean elements, in arcseconds.
Elements MoonLongPeriodic(double t) {
    const double s1 = MoonTurnSine({0.19833, 0.05611}, t);
    const double s2 = MoonTurnSine({0.27869, 0.04508}, t);
    const double s3 = MoonTurnSine({0.16827, -0.36903}, t);
    const double s4 = MoonTurnSine({0.34734, -5.37261}, t);
    const double s5 = MoonTurnSine({0.10498, -5.37899}, t);
    const double s6 = MoonTurnSine({0.42681, -0.41855}, t);
    const double s7 = MoonTurnSine({0.14943, -5.37511}, t);

    const double common = 0.31 * s2 + 14.27 * s3;
    const double longitude = common + 0.84 * s1 + 7.26 * s4 + 0.28 * s5 + 0.24 * s6;
    // The elongation is the Moon's longitude less the Sun's, so this change is subtracted there.
    const double sun_anomaly = -6.40 * s1 - 1.89 * s6;
    return {
        .longitude = longitude,
        .anomaly = common + 2.94 * s1 + 9.34 * s4 + 1.12 * s5 + 0.83 * s6,
        .sun_anomaly = sun_anomaly,
        .latitude_argument = common + 0.21 * s1 - 88.70 * s4 - 15.30 * s5 + 0.24 * s6 - 1.86 * s7,
        .elongation = longitude - sun_anomaly,
        .inclination = -0.000003332 * MoonTurnSine({0.59734, -5.37261}, t) -
                       0.000000539 * MoonTurnSine({0.35498, -5.37899}, t) -
                       0.000000064 * MoonTurnSine({0.39943, -5.37511}, t),
    };
}

/// The mean elements in radians.
Elements MoonElements(double t) {
    // Reduces revolutions to a part of a turn, then to radians: at t = 0 the longitude's
    // 0.60643382 of a turn is about 3.81 radians.
    const auto angle = [t](const double(&revolutions)[3], double arcseconds) {
        return MoonTurn * Frac(Polynomial(t, revolutions)) + arcseconds / ArcsecondsPerRadian;
    };
    const Elements slow = MoonLongPeriodic(t);
    // The slow change of inclination is at most 0.000003935, so its factor stays within about
    // 0.00055 of 1.
    return {
        .longitude = angle({0.60643382, 1336.85522467, -0.00000313}, slow.longitude),
        .anomaly = angle({0.37489701, 1325.55240982, 0.00002565}, slow.anomaly),
        .sun_anomaly = angle({0.99312619, 99.99735956, -0.00000044}, slow.sun_anomaly),
        .latitude_argument =
            angle({0.25909118, 1342.22782980, -0.00000892}, slow.latitude_argument),
        .elongation = angle({0.82736186, 1236.85308708, -0.00000397}, slow.elongation),
        .inclination = 1.000002708 + 139.978 * slow.inclination,
    };
}

/// The multiples of the four fundamental arguments. Each carries a factor near 1 for every time
/// that it enters, which adapts the rows to the eccentricities and the inclination of the date.
class Arguments {
public:
    // Each factor is the length of a phasor, and lengths multiply when angles are added: at t = 0
    // a row with twice the Sun's anomaly is scaled by 0.997504612 squared, about 0.99502. The
    // elongation has length 1 and scales nothing.
    Arguments(const Elements& mean, double t)
        : anomaly_(Scaled(mean.anomaly, 1.000002208), 4),
          sun_anomaly_(Scaled(mean.sun_anomaly, 0.997504612 - 0.002495388 * t), 3),
          latitude_argument_(Scaled(mean.latitude_argument, mean.inclination), 4),
          elongation_(PhasorOf(mean.elongation), 6) {}

    Phasor MoonTerm(MoonMultiples k) const {
        // Angles are added by multiplying phasors, so that a row needs no sine or cosine of its
        // own.
        return AddAngle(
            AddAngle(anomaly_[k.anomaly], sun_anomaly_[k.sun_anomaly]),
            AddAngle(latitude_argument_[k.latitude_argument], elongation_[k.elongation]));
    }

private:
    static Phasor Scaled(double radians, double factor) {
        return {factor * std::cos(radians), factor * std::sin(radians)};
    }

    Harmonics anomaly_;
    Harmonics sun_anomaly_;
    Harmonics latitude_argument_;
    Harmonics elongation_;
};

/// In arcseconds.
struct Sums {
    double longitude = 0;
    double latitude_argument = 0;
    // The main amplitude of the latitude, about 5.14 degrees, which the rows then adjust.
    double latitude_factor = 18519.7;
    double latitude = 0;
    // The mean parallax. On its own it gives a distance of about 60.27 Earth radii.
    double parallax = 3422.7;
};

void MoonAddSolar(Sums& sums, const Arguments& arguments, std::span<const MoonSolarRow> rows) {
    for (const MoonSolarRow& row : rows) {
        const Phasor angle = arguments.MoonTerm(row.multiples);
        // Longitude and argument of latitude take the sine, latitude factor and parallax the
        // cosine, so at angle 0 a row changes only the last two.
        sums.longitude += row.longitude * angle.sin;
        sums.latitude_argument += row.latitude_argument * angle.sin;
        sums.latitude_factor += row.latitude_factor * angle.cos;
        sums.parallax += row.parallax * angle.cos;
    }
}

} // namespace

Polar MoonEcliptic(double t) {
    const Elements mean = MoonElements(t);
    const Arguments arguments(mean, t);

    Sums sums;
    MoonAddSolar(sums, arguments, MoonSolarTerms1);
    MoonAddSolar(sums, arguments, MoonSolarTerms2);
    MoonAddSolar(sums, arguments, MoonSolarTerms3);
    for (const MoonLatitudeRow& row : MoonLatitudeTerms) {
        sums.latitude += row.latitude * arguments.MoonTerm(row.multiples).sin;
    }
    for (const MoonPlanetaryRow& row : MoonPlanetary) {
        sums.longitude += row.longitude * MoonTurnSine(row.angle, t);
    }

    // The solar rows must all be in by now, because their correction shifts the argument whose
    // sine gives the latitude.
    const double from_node = mean.latitude_argument + sums.latitude_argument / ArcsecondsPerRadian;
    const double latitude = mean.inclination * sums.latitude_factor * std::sin(from_node) -
                            6.24 * std::sin(3 * from_node) + sums.latitude;
    return {360 * Frac((mean.longitude + sums.longitude / ArcsecondsPerRadian) / MoonTurn),
            latitude / 3600, ArcsecondsPerRadian / (sums.parallax * 0.999953253)};
}

Polar MoonEquatorial(double t) {
    return ToTrueEquator(t, PolarToRect(MoonEcliptic(t)));
}

} // namespace lumvaro
