/*
 * Carries out one pass at one instant and fills the computed part of a chart record. `ChartCore`
 * takes the lock, checks the instant, clears the old results and hands the record to `ChartPass`,
 * whose stages communicate only through the record's arrays. The order of the stages is therefore
 * binding: bodies come first, houses need the Sun, parts need houses and bodies, and everything
 * after `ReduceLongitudes` reads finished longitudes. `NoValue` marks what was not computed, and
 * later stages test for it before they calculate.
 */
#include <algorithm>
#include <mutex>

#include "engine/angles.h"
#include "engine/ayanamsa.h"
#include "engine/chart.h"
#include "engine/derived.h"
#include "engine/eclipses.h"
#include "engine/houses.h"
#include "engine/interpolation.h"
#include "engine/mundane.h"
#include "engine/point_formula.h"
#include "engine/positions.h"
#include "engine/transforms.h"

namespace lumvaro {
namespace {

/// A pass reads the process-wide settings, and the high-latitude dialog can write one of them.
std::mutex ChartBusy;

constexpr PointSet AllBodies = PointRange(ptSun, ptPluto);
constexpr PointSet AllCusps = PointRange(ptFirstCusp, ptLastCusp);

/// How many of each planet weigh as much as the Sun. The Sun's row is the Earth's.
constexpr BodyValues BarycentreMassRatios = {329390,   NoValue, 6023650, 408523, 3098710,
                                             1047.346, 3498.5,  22869,   19314,  3000000};

/// `selected`, and the points that those are computed from.
PointSet WithDependencies(PointSet selected) {
    // The Sun is not added here because `ComputeBodies` computes it on every pass. Asking for the
    // first cusp is enough to get all of them.
    if (selected[ptFortune]) selected.set(ptFirstCusp).set(ptMoon);
    if (selected[ptPartMarsSaturn]) selected.set(ptFirstCusp).set(ptMars).set(ptSaturn);
    if (selected[ptFormula]) selected |= FormulaPointSet(DefaultLotFormula);
    // This test comes after the formula's points are merged in, so a formula set that contains the
    // node also brings in the planets.
    if (selected[ptNode]) selected |= AllBodies; // its heliocentric row is the barycentre
    return selected;
}

// The mean longitude is a polynomial counted from an epoch about one century after that of
// `Instant`. Unless `MeanNode` is set, one periodic term of at most 1.6 degrees is subtracted. The
// result is not reduced to one turn.
double NodeLongitude(Instant instant) {
    const double mean = Polynomial(instant - 1.0000000127, {125.044555, -1934.1361849, 0.0020762,
                                                            1 / 467410.0, -1 / 60616000.0});
    if (MeanNode != 0) return mean;
    const Instant t = ApplyDeltaT(instant);
    const double elongation = Polynomial(t, {350.737486, 445267.1142, -0.001436, 0.0000019});
    const double latitude_argument = Polynomial(t, {11.250889, 483202.0251, -0.003211, -0.0000003});
    return mean - 1.6 * SinD(2 * elongation - 2 * latitude_argument);
}

// Uniform motion counted in days from the start of 1800, not reduced to a circle. After 100 days
// it gives 36.1333 + 14.0814 = 50.2147 degrees.
double WhiteMoonLongitude(Instant instant) {
    const double days = (instant - DateToCenturies(1800, 1, 1, 0)) / CenturiesPerDay;
    return 36.13333333333 + 0.1408138 * days;
}

/// One pass over a cleared record.
class ChartPass {
public:
    // `needed_` is worked out here once, so `chart.Selected` must have its final content before
    // the pass is constructed.
    explicit ChartPass(TChartRec& chart)
        : chart_(chart),
          instant_(chart.MomentUT),
          place_(BirthPlace(chart.Birth)),
          needed_(WithDependencies(chart.Selected)) {}

    // Parallax is applied before houses and parts, so in topocentric mode these use the shifted
    // longitudes. The heliocentric cusps and the barycentre precede the formula point, which can
    // read `HelioLon`, and the formula point precedes the other zodiacs, which convert its
    // longitude too.
    void Run() {
        ComputeBodies();
        ComputeLunarPoints();
        CorrectForParallax();
        ComputeHouses();
        ComputeParts();
        ComputeSinglePoints();
        ComputeNewMoons();
        ReduceLongitudes();

        // From here on, values are derived from those longitudes.
        ComputeEclipticDeclinations();
        ComputeHelioCusps();
        ComputeBarycentre();
        ComputeFormulaPoint();
        ComputeOtherZodiacs();
        ComputeAltitudes();
        chart_.Mundane = ComputeMundanePositions(chart_.Birth, chart_.RA, chart_.Decl);
        ComputeDeclinationLongitudes();
        ComputePhaseAngles(chart_);
    }

private:
    void Store(TPointIndex body, const ApparentPlace& place) {
        chart_.Lon[body] = place.longitude;
        chart_.Lat[body] = place.latitude;
        chart_.RA[body] = place.right_ascension;
        chart_.Decl[body] = place.declination;
        chart_.Dist[body] = place.distance;
    }

    void StoreHeliocentric(TPointIndex body, const Polar& position) {
        chart_.HelioLon[body] = position.longitude;
        chart_.HelioLat[body] = position.latitude;
        chart_.HelioDist[body] = position.distance;
    }

    void ComputeBodies() {
        // The Sun goes first because each planet's position is computed from it. The Earth as seen
        // from the Sun lies opposite: a Sun at 280 degrees puts the Earth at 100, with the
        // latitude's sign reversed and the same distance.
        const SunPlace sun = SunPosition(instant_);
        Store(ptSun, sun);
        StoreHeliocentric(
            ptSun, {ModReal(360, sun.longitude + 180), -sun.geometric.latitude, sun.distance});

        const MoonPlace moon = MoonPosition(instant_);
        Store(ptMoon, moon);
        chart_.Lon[ptApogee] = moon.apogee;

        for (TPointIndex body = ptMercury; body <= ptPluto; ++body) {
            if (!needed_[body]) continue;
            const PlanetPlace planet = PlanetPosition(body, instant_, sun);
            Store(body, planet);
            StoreHeliocentric(body, planet.heliocentric);
        }
    }

    void ComputeLunarPoints() {
        chart_.Lon[ptNode] = NodeLongitude(instant_);
        chart_.Lon[ptSouthNode] = chart_.Lon[ptNode] + 180;
        // Any other mode, or a point that is not needed, places it opposite the apogee. The sum
        // may exceed 360 here.
        chart_.Lon[ptPerigee] = WhiteMoonMode == 1 && needed_[ptPerigee]
                                    ? WhiteMoonLongitude(instant_)
                                    : chart_.Lon[ptApogee] + 180;
    }

    Ecliptic SeenFromPlace(TPointIndex body) const {
        return TopocentricCorrection({chart_.Lon[body], chart_.Lat[body], chart_.Dist[body]},
                                     place_, instant_);
    }

    // Overwrites longitude and latitude of the needed bodies in place; right ascension,
    // declination and distance stay as `Store` wrote them.
    void CorrectForParallax() {
        const bool topocentric = TopocentricPositions != 0;
        for (TPointIndex body = 0; topocentric && body < BodyCount; ++body) {
            if (!needed_[body]) continue;
            const Ecliptic seen = SeenFromPlace(body);
            chart_.Lon[body] = seen.longitude;
            chart_.Lat[body] = seen.latitude;
        }
        if (!topocentric && !needed_[ptMoon]) return;
        // In topocentric mode the loop has already shifted a needed Moon, so its stored place is
        // copied; correcting it again would count the parallax twice.
        const Ecliptic moon =
            topocentric ? Ecliptic{chart_.Lon[ptMoon], chart_.Lat[ptMoon]} : SeenFromPlace(ptMoon);
        chart_.TopoMoonLon = moon.longitude;
        chart_.TopoMoonLat = moon.latitude;
    }

    void ComputeHouses() {
        // A single needed cusp triggers the whole set, which is copied in one run starting at the
        // first cusp.
        if ((needed_ & AllCusps).none()) return;
        std::ranges::copy(CalcHouseCusps(place_, instant_, chart_.Lon[ptSun]),
                          &chart_.Lon[ptFirstCusp]);
    }

    /// A part lies as far from the Ascendant as one body does from another.
    double PartLongitude(TPointIndex from, TPointIndex to) const {
        if (!HousesDefined(chart_) || PartsDayNight > pdReversedByNight) return NoValue;
        // With the Ascendant at 100, `from` at 10 and `to` at 50, the arc is 40: the part lies at
        // 140 by day and at 60 when reversed by night. `pdAlwaysDay` skips the day test. The sum
        // can leave the circle and is reduced later.
        const double arc = chart_.Lon[to] - chart_.Lon[from];
        const bool by_day = PartsDayNight == pdAlwaysDay || IsDayChart(chart_);
        return chart_.Lon[ptFirstCusp] + (by_day ? arc : -arc);
    }

    void ComputeParts() {
        if (needed_[ptFortune]) chart_.Lon[ptFortune] = PartLongitude(ptSun, ptMoon);
        if (needed_[ptPartMarsSaturn]) {
            chart_.Lon[ptPartMarsSaturn] = PartLongitude(ptSaturn, ptMars);
        }
    }

    void ComputeSinglePoints() {
        if (needed_[ptSlowPoint]) chart_.Lon[ptSlowPoint] = SlowPointLongitude(instant_);
        if (needed_[ptEastPoint]) chart_.Lon[ptEastPoint] = EastPoint(instant_, place_.longitude);
        if (needed_[ptVertex]) chart_.Lon[ptVertex] = Vertex(instant_, place_);
    }

    void ComputeNewMoons() {
        if (needed_[ptPrenatalLunation]) {
            chart_.Lon[ptPrenatalLunation] = PrenatalLunation(instant_).longitude;
        }
        // The search steps through many lunations, so it runs only on request. One call finds both
        // eclipses, so both rows are filled even if just one is needed.
        if (needed_[ptPrenatalEclipse] || needed_[ptPostnatalEclipse]) {
            const auto [prenatal, postnatal] = FindPrenatalPostnatalEclipses(instant_, place_);
            chart_.Lon[ptPrenatalEclipse] = prenatal.longitude;
            chart_.Lon[ptPostnatalEclipse] = postnatal.longitude;
            chart_.PrenatalEclipseUT = prenatal.instant;
            chart_.PostnatalEclipseUT = postnatal.instant;
        }
    }

    // Brings sums such as 305 + 180 = 485 back to 125. `NoValue` must be skipped, or it would turn
    // into a plausible angle. Points computed without being needed keep their unreduced value.
    void ReduceLongitudes() {
        for (TPointIndex point = 0; point < PointCount; ++point) {
            double& longitude = chart_.Lon[point];
            if (needed_[point] && Known(longitude)) longitude = ModReal(360, longitude);
        }
    }

    // These points are taken to lie on the ecliptic, at latitude 0, so the declination's sine is
    // the obliquity's sine times that of the longitude. With an obliquity of 23.44, longitude 30
    // gives about 11.47. Bodies keep the declination they already have.
    void ComputeEclipticDeclinations() {
        const PointSet points = needed_ & (AllCusps | PointRange(ptFortune, ptPartMarsSaturn) |
                                           PointRange(ptEastPoint, ptVertex));
        const double tilt = SinD(TrueObliquity(instant_));
        for (TPointIndex point = 0; point < PointCount; ++point) {
            if (!points[point] || !Known(chart_.Lon[point])) continue;
            chart_.Decl[point] = ArcSinR(tilt * SinD(chart_.Lon[point])) * DegreesPerRadian;
        }
    }

    // With `hcSigns` the third cusp gets 60. A mode other than these two leaves the cusps at
    // `NoValue`.
    void ComputeHelioCusps() {
        for (TPointIndex cusp = ptFirstCusp; cusp <= ptLastCusp; ++cusp) {
            if (HelioCuspMode == hcSigns) chart_.HelioLon[cusp] = 30 * (cusp - ptFirstCusp);
            if (HelioCuspMode == hcGeocentric) chart_.HelioLon[cusp] = chart_.Lon[cusp];
        }
    }

    // Adds up each planet's distance divided by its mass ratio, as vectors in the ecliptic plane
    // with latitude ignored; only the direction of the sum is kept. A single unknown longitude
    // ends the work and leaves the node's row at `NoValue`.
    void ComputeBarycentre() {
        double x = 0;
        double y = 0;
        for (TPointIndex body = 0; body < BodyCount; ++body) {
            // The Moon's ratio is `NoValue`, so it must not enter the sum.
            if (body == ptMoon) continue;
            const double longitude =
                body == ptSun ? chart_.Lon[ptSun] + 180 : chart_.HelioLon[body];
            if (!Known(longitude)) return;
            const double moment = chart_.HelioDist[body] / BarycentreMassRatios[body];
            x += moment * CosD(longitude);
            y += moment * SinD(longitude);
        }
        chart_.HelioLon[ptNode] = ArcTan2D(y, x);
    }

    void ComputeFormulaPoint() {
        if (!needed_[ptFormula]) return;
        chart_.Lon[ptFormula] = EvalFormula(DefaultLotFormula, chart_.Lon, instant_);
        chart_.HelioLon[ptFormula] = EvalFormula(DefaultLotFormula, chart_.HelioLon, instant_);
    }

    // Covers every point with a known longitude, selected or not. With longitude 10, an ayanamsa
    // of 24 gives a sidereal -14, while a node at 50 gives a draconic 320.
    void ComputeOtherZodiacs() {
        chart_.NegAyanamsa = -Ayanamsa(instant_);
        for (TPointIndex point = 0; point < PointCount; ++point) {
            if (!Known(chart_.Lon[point])) continue;
            chart_.SidLon[point] = chart_.Lon[point] + chart_.NegAyanamsa;
            chart_.DracLon[point] = ModReal(360, chart_.Lon[point] - chart_.Lon[ptNode]);
        }
    }

    // The zenith is a unit vector whose right ascension is the RAMC and whose declination is the
    // latitude. Its dot product with a body's direction is the sine of the altitude. Where
    // rounding pushes that past 1, the altitude stays `NoValue`.
    void ComputeAltitudes() {
        const double ramc = SiderealAngle(instant_, place_.longitude);
        const Vector zenith = PolarToRect({ramc, place_.latitude, 1});
        for (TPointIndex body = 0; body < BodyCount; ++body) {
            if (!chart_.Selected[body]) continue;
            const double sine = Dot(zenith, PolarToRect({chart_.RA[body], chart_.Decl[body], 1}));
            if (std::abs(sine) <= 1) chart_.Altitude[body] = ArcSinR(sine) * DegreesPerRadian;
        }
    }

    // Bodies computed only as dependencies, without being selected, keep the plain longitude from
    // this copy.
    void ComputeDeclinationLongitudes() {
        chart_.DeclLon = chart_.Lon;
        for (TPointIndex body = 0; body < BodyCount; ++body) {
            if (!chart_.Selected[body]) continue;
            chart_.DeclLon[body] =
                DeclinationLongitude(chart_.Decl[body], chart_.RA[body], instant_);
        }
    }

    TChartRec& chart_;
    const Instant instant_;
    const Place place_;
    // What has to be computed: the selection plus its dependencies. `chart_.Selected` is the
    // narrower set.
    const PointSet needed_;
};

} // namespace

// The mutex is not recursive, so nothing inside a pass may call this again. The caller's selection
// is permanently narrowed to the default set.
void ChartCore(TChartRec& chart) {
    const std::lock_guard busy(ChartBusy);
    RequireInstant(chart.MomentUT);
    chart.Selected &= DefaultPointSet();
    // Only the base part is reset, so `Birth`, `Name`, `Selected` and the 40-second arrays survive
    // a further pass.
    static_cast<ChartPositions&>(chart) = {};
    ChartPass(chart).Run();
}

} // namespace lumvaro
