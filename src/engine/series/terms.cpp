/*
 * Sums one trigonometric series for a single time t. The constructor fixes t and the body's own
 * anomaly, the adding methods gather terms in three running totals, and `Close` joins these to the
 * orbit's polynomials. Nothing resets the totals, so each new t needs a new object.
 */
#include "engine/series/terms.h"

#include "engine/interpolation.h"

namespace lumvaro {
namespace {

constexpr double ArcsecondsPerTurn = 1296000;

} // namespace

TermSum::TermSum(double t, MeanMotion own_anomaly)
    : t_(t), anomaly_(MeanAngle(own_anomaly, t)), own_(PhasorOf(anomaly_), Harmonics::Limit) {}

void TermSum::AddBlock(TermBlock block, double perturber_anomaly, Phasor offset) {
    const Harmonics perturber(PhasorOf(perturber_anomaly), block.Depth());
    Phasor angle{};
    for (const TermRow& row : block.Rows()) {
        // Powers 0, 1, 2 in turn give the angle's phasor, then t and t squared times it, so the
        // order of rows matters.
        angle = row.power == 0 ? AddAngle(AddAngle(own_[row.own], perturber[row.perturber]), offset)
                               : Phasor{angle.cos * t_, angle.sin * t_};
        Add(angle, row.amplitudes);
    }
}

void TermSum::AddLongPeriod(double arcseconds, MeanMotion angle) {
    longitude_ += arcseconds * std::sin(SeriesTurn * angle.Revolutions(t_));
}

Polar TermSum::Close(const MeanOrbit& orbit) const {
    const double mean_longitude = orbit.perihelion + anomaly_ / SeriesTurn;
    const double correction = (Polynomial(t_, orbit.longitude) + longitude_) / ArcsecondsPerTurn;
    // Everything is in turns here: 648000 arcseconds add 0.5, or 180 degrees.
    return {360 * Frac(mean_longitude + correction),
            (Polynomial(t_, orbit.latitude) + latitude_) / 3600,
            Polynomial(t_, orbit.radius) + radius_ * orbit.radius_unit};
}

} // namespace lumvaro
