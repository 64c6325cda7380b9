/*
 * Moves positions between ecliptic and equatorial frames by way of rectangular vectors. A position
 * in angles becomes a vector, is turned about the x axis, which points to the equinox, and is read
 * back as angles. The functions that take `t` start from the mean ecliptic and add nutation as a
 * separate step. Those that take an `Instant` put the true obliquity into a single turn instead.
 */
#include "engine/transforms.h"

#include "engine/angles.h"
#include "engine/interpolation.h"
#include "engine/series/terms.h"

namespace lumvaro {
namespace {

constexpr double ArcsecondsPerRadian = 206264.8062;
constexpr double ParallaxAtOneAu = 0.00244277; // degrees

/// Turns a vector about the line of the equinoxes: by the obliquity, from ecliptic to equator.
Vector Tilt(const Vector& v, double degrees) {
    const double c = CosD(degrees);
    const double s = SinD(degrees);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

} // namespace

Vector PolarToRect(const Polar& position) {
    const double in_plane = position.distance * CosD(position.latitude);
    return {in_plane * CosD(position.longitude), in_plane * SinD(position.longitude),
            position.distance * SinD(position.latitude)};
}

Polar RectToPolar(const Vector& position) {
    const auto [x, y, z] = position;
    const double in_plane_squared = x * x + y * y;
    // The signed angle is brought into one turn: for x = 0 and y = -1, -90 becomes 270. The
    // latitude needs no such step, as the root is never negative and the result stays within -90
    // to 90.
    return {ModReal(360, SignedArcTan2D(y, x)), SignedArcTan2D(z, std::sqrt(in_plane_squared)),
            std::sqrt(in_plane_squared + z * z)};
}

Vector EclToEquRect(double t, const Vector& ecliptic) {
    // The polynomial is in arcseconds and the constant in degrees. At t = 1 it comes to 46.8138,
    // or 0.0130 degrees, which leaves about 23.4263.
    return Tilt(ecliptic, 23.43929111 - Polynomial(t, {0, 46.815, 0.00059, -0.001813}) / 3600);
}

Vector NutateEquatorial(double t, const Vector& equatorial) {
    const double sun_anomaly = MeanAngle({0.993133, 99.997306}, t);
    const double elongation = MeanAngle({0.827362, 1236.853087}, t);
    const double latitude_argument = MeanAngle({0.259089, 1342.227826}, t);
    const double node_angle = MeanAngle({0.347346, -5.372447}, t);

    const Phasor node = PhasorOf(node_angle);
    const Phasor twice_node = AddAngle(node, node);
    // The argument of latitude plus the node is the Moon's mean longitude; less the elongation, it
    // is the Sun's.
    const Phasor twice_sun = PhasorOf(2 * (latitude_argument - elongation + node_angle));
    const Phasor twice_moon = PhasorOf(2 * (latitude_argument + node_angle));
    const double in_longitude =
        (-17.200 * node.sin - 1.319 * twice_sun.sin - 0.227 * twice_moon.sin +
         0.206 * twice_node.sin + 0.143 * std::sin(sun_anomaly)) /
        ArcsecondsPerRadian;
    const double in_obliquity = (9.203 * node.cos + 0.574 * twice_sun.cos + 0.098 * twice_moon.cos -
                                 0.090 * twice_node.cos) /
                                ArcsecondsPerRadian;

    // The angles are so small that one step along the rotation's tangent will do.
    const Phasor obliquity = PhasorOf(0.4090928 - 0.00022696 * t);
    // Two small turns added as vectors: one about the x axis by the change in obliquity, one about
    // the ecliptic's pole by the change in longitude. In equatorial coordinates that pole is (0,
    // -sin, cos) of the obliquity, which explains the signs.
    const Vector axis = {in_obliquity, -in_longitude * obliquity.sin, in_longitude * obliquity.cos};
    return equatorial + Cross(axis, equatorial);
}

Polar ToTrueEquator(double t, const Vector& ecliptic) {
    return RectToPolar(NutateEquatorial(t, EclToEquRect(t, ecliptic)));
}

Equatorial EclToEqu(const Ecliptic& position, Instant instant) {
    const Vector ecliptic = PolarToRect({position.longitude, position.latitude, 1});
    // Only the direction matters, so the vector has length 1 and the distance is dropped
    // afterwards.
    const Polar equatorial = RectToPolar(Tilt(ecliptic, TrueObliquity(instant)));
    return {equatorial.longitude, equatorial.latitude};
}

Ecliptic EquatorialToEcliptic(const Equatorial& position, Instant instant) {
    const Vector equatorial = PolarToRect({position.right_ascension, position.declination, 1});
    // The negative angle undoes the turn made by `EclToEqu` at the same instant.
    const Polar ecliptic = RectToPolar(Tilt(equatorial, -TrueObliquity(instant)));
    return {ecliptic.longitude, ecliptic.latitude};
}

Ecliptic TopocentricCorrection(const Polar& body, const Place& observer, Instant instant) {
    // With the body's distance as the unit, the Earth's radius is the sine of the parallax.
    const double earth_radius = SinD(ParallaxAtOneAu / body.distance);
    // The observer's zenith has the local sidereal angle as right ascension and the latitude as
    // declination.
    const Polar zenith = {SiderealAngle(instant, observer.longitude), observer.latitude, 1};
    const Vector up = Tilt(PolarToRect(zenith), -TrueObliquity(instant));
    // Subtracting the observer's place from the body's gives the view from there. Both vectors
    // must be in the ecliptic frame, which is why `up` was tilted back.
    const Polar seen =
        RectToPolar(PolarToRect({body.longitude, body.latitude, 1}) + -earth_radius * up);
    return {seen.longitude, seen.latitude};
}

} // namespace lumvaro
