#include "engine/eclipses.h"

#include <algorithm>

#include "engine/angles.h"
#include "engine/houses.h"
#include "engine/positions.h"
#include "engine/settings.h"
#include "engine/transforms.h"

namespace lumvaro {
namespace {

// The apparent radii at one AU, in degrees: of 696000 km and 1738 km.
constexpr double KilometresPerAu = 149587870;
constexpr double SunRadiusAtOneAu = 39877862.54110529 / KilometresPerAu;
constexpr double MoonRadiusAtOneAu = 99580.06479373707 / KilometresPerAu;

constexpr int CentralPercent = 95; // an eclipse that covers less is partial

/// Only a narrow track sees a central eclipse, so the search for one takes half steps.
int Fineness() {
    return EclipseMinPercent >= CentralPercent ? 2 : 1;
}

/// The discs of the Sun and the Moon at one instant. Angles are in degrees.
class Discs {
public:
    explicit Discs(Instant instant)
        : instant_(instant),
          sun_(SunPosition(instant).OnEcliptic()),
          moon_(MoonPosition(instant).OnEcliptic()),
          sun_radius_(SunRadiusAtOneAu / sun_.distance),
          moon_radius_(MoonRadiusAtOneAu / moon_.distance) {}

    /// Between their centres as seen from `place`, 0 to 90. The Sun's parallax is left out.
    double Separation(const Place& place) const {
        const Ecliptic moon = TopocentricCorrection(moon_, place, instant_);
        const double cosine =
            CosD(moon.longitude - sun_.longitude) * CosD(moon.latitude - sun_.latitude);
        return ArcCosR(std::abs(cosine)) * DegreesPerRadian;
    }

    bool CoversEnough(double separation) const {
        return separation < sun_radius_ + moon_radius_ && Percent(separation) >= EclipseMinPercent;
    }

    TEclipseKind Kind(double separation) const {
        if (Percent(separation) < CentralPercent) return ekPartial;
        const auto [smaller, larger] = std::minmax(sun_radius_, moon_radius_);
        if (larger / smaller < 1.008) return ekHybrid;
        return sun_radius_ < moon_radius_ ? ekTotal : ekAnnular;
    }

    bool SunIsUp(const Place& place) const {
        return SignedArcDiff(AscendantForPlace(instant_, place), sun_.longitude) <= 0;
    }

private:
    /// How much of the Sun is covered, taking the Moon's disc to be as large as the Sun's.
    double Percent(double separation) const {
        const double radius_squared = sun_radius_ * sun_radius_;
        const double half = separation / 2;
        const double half_chord = std::sqrt(std::abs(radius_squared - half * half));
        const double segment = radius_squared * ArcTan2Pos(half_chord, half) - half * half_chord;
        return 200 * segment / (Pi * radius_squared);
    }

    Instant instant_;
    Polar sun_;
    Polar moon_;
    double sun_radius_;
    double moon_radius_;
};

bool IsSeenAt(Instant new_moon, const Place& place) {
    constexpr double Reach = 1.45 * CenturiesPerHour;
    const int steps = 9 * Fineness();
    for (int step = -steps; step <= steps; ++step) {
        const Discs discs(new_moon + Reach * step / steps);
        if (discs.CoversEnough(discs.Separation(place)) && discs.SunIsUp(place)) return true;
    }
    return false;
}

bool IsSeenAnywhere(Instant new_moon) {
    // From one place to another, parallax cannot move the Moon this far.
    constexpr double HopelessSeparation = 2.5;
    const int rows = 80 * Fineness() + 1;
    const Discs discs(new_moon);
    for (int column = 0; column < 2 * rows; ++column) {
        for (int row = 0; row < rows; ++row) {
            const double separation =
                discs.Separation({180.0 * row / rows - 90, 180.0 * column / rows});
            if (discs.CoversEnough(separation) && EclipseKinds[discs.Kind(separation)]) return true;
            if (separation > HopelessSeparation) return false;
        }
    }
    return false;
}

/// `direction` is -1 for the past and 1 for the future.
NewMoon FindEclipse(Instant instant, const Place& place, int direction) {
    const int reach = EclipseSearchMode == emAtPlace ? 5000 : 200;
    // The count drifts by a lunation in 4400 years, so each search starts well on the other side.
    for (int offset = direction < 0 ? 2 : -3; std::abs(offset) <= reach; offset += direction) {
        const Instant candidate = RemoveDeltaT(NewMoonTime(offset, instant));
        if (!IsSolarEclipse(candidate, place)) continue;
        const Instant exact = RefineNewMoon(candidate);
        if ((exact - instant) * direction >= 0) return NewMoonAt(exact);
    }
    return {NoValue, NoValue};
}

} // namespace

bool IsSolarEclipse(Instant new_moon, const Place& place) {
    switch (EclipseSearchMode) {
        case emAtPlace: return IsSeenAt(new_moon, place);
        case emAnywhere: return IsSeenAnywhere(new_moon);
    }
    return false;
}

NearestEclipses FindPrenatalPostnatalEclipses(Instant instant, const Place& place) {
    return {FindEclipse(instant, place, -1), FindEclipse(instant, place, 1)};
}

} // namespace lumvaro
