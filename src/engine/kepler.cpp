/*
 * Finds where Uranus or Neptune stands as seen from the Earth, from mean orbital elements and
 * correction terms. `KeplerGeocentric` asks `KeplerHeliocentric` for the position around the Sun
 * and then moves the origin to the Earth. The heliocentric step corrects the mean elements, solves
 * Kepler's equation for the place in the orbit, tilts the orbit onto the ecliptic and last adds
 * the corrections of the position itself. No state is kept between calls.
 */
#include "engine/kepler.h"

#include "core/arithmetic.h"
#include "engine/angles.h"
#include "engine/interpolation.h"

namespace lumvaro {
namespace {

struct OrbitalElements {
    double mean_longitude;
    double eccentricity;
    double inclination;
    double node;
    double mean_anomaly;
    double semi_major_axis;
};

// Each polynomial runs in centuries, constant term first, in degrees except for the eccentricity.
// The linear terms of the two longitudes and anomalies are the mean motions: Uranus covers about
// 430 degrees, or 1.19 turns, in a century. Values are not reduced to one turn. The semi-major
// axis is constant, in AU.
OrbitalElements ComputeOrbitalElements(KeplerPlanet planet, Instant t) {
    if (planet == KeplerPlanet::Uranus) {
        return {
            .mean_longitude = Polynomial(t, {244.19747, 429.863546, 0.000316, -0.0000006}),
            .eccentricity = Polynomial(t, {0.0463444, -0.00002658, 0.000000077}),
            .inclination = Polynomial(t, {0.772464, 0.0006253, 0.0000395}),
            .node = Polynomial(t, {73.477111, 0.4986678, 0.0013117}),
            .mean_anomaly = Polynomial(t, {72.64878, 428.37911, 0.000079}),
            .semi_major_axis = 19.21814,
        };
    }
    return {
        .mean_longitude = Polynomial(t, {84.457994, 219.885914, 0.0003205, -0.0000006}),
        .eccentricity = Polynomial(t, {0.00899704, 0.00000633, -0.000000002}),
        .inclination = Polynomial(t, {1.779242, -0.0095436, -0.0000091}),
        .node = Polynomial(t, {130.681389, 1.098935, 0.00024987, -0.000004718}),
        .mean_anomaly = Polynomial(t, {37.73063, 218.46134, -0.00007}),
        .semi_major_axis = 30.10957,
    };
}

// Corrections in degrees and AU. The first four belong in the orbit before Kepler's equation is
// solved, the last three are added to the finished position; mixing the groups up would shift the
// planet.
struct Perturbations {
    // Of the elements.
    double mean_longitude;
    // Kept as a product because the eccentricity is small; `KeplerHeliocentric` divides it out
    // again.
    double perihelion; // times the eccentricity
    double eccentricity;
    double semi_major_axis;
    // Of the heliocentric position.
    double longitude;
    double latitude;
    double radius;
};

/// The arguments of the perturbations, under Meeus's letters.
struct Arguments {
    explicit Arguments(Instant t)
        : nu(t / 5 + 0.1),
          p(237.47555 + 3034.9061 * t),
          q(265.9165 + 1222.1139 * t),
          s(243.51721 + 428.4677 * t),
          g(83.76922 + 218.4901 * t),
          h(2 * g - s),
          theta(g - s) {}

    // The order of the members matters twice: `h` and `theta` are initialized from `s` and `g`,
    // which must come first, and the structured bindings below name the members by position.
    double nu;
    double p, q, s, g; // the mean longitudes of Jupiter, Saturn, Uranus and Neptune
    // It advances by only 2 * 218.4901 - 428.4677 = 8.5125 degrees in a century, one turn in about
    // 4200 years, so its terms act as slow changes of the orbit.
    double h;          // the great inequality of Uranus and Neptune
    double theta;
};

Perturbations UranusPerturbations(const Arguments& arguments) {
    const auto [nu, p, q, s, g, h, theta] = arguments;
    const double w = 2 * p - 6 * q + 3 * s;
    const double zeta = s - p;
    const double eta = s - q;
    return {
        .mean_longitude =
            1e-3 * ((864.319 - 1.583 * nu) * SinD(h) + (82.222 - 6.833 * nu) * CosD(h) +
                    36.017 * SinD(2 * h) - 3.019 * CosD(2 * h) + 8.122 * SinD(w)),
        .perihelion =
            0.120303 * SinD(h) + (0.019472 - 0.000947 * nu) * CosD(h) + 0.006197 * SinD(2 * h),
        .eccentricity = 1e-7 * ((163 * nu - 3349) * SinD(h) + 20981 * CosD(h) + 1311 * CosD(2 * h)),
        .semi_major_axis = -0.003825 * CosD(h),
        .longitude = 1e-3 * ((10.122 - 0.988 * nu) * SinD(s + eta) +
                             Polynomial(nu, {-38.581, 2.031, -1.91}) * CosD(s + eta) +
                             Polynomial(nu, {34.964, -1.038, 0.868}) * CosD(2 * s + eta) +
                             5.594 * SinD(s + 3 * theta) - 14.808 * SinD(zeta) - 5.794 * SinD(eta) +
                             2.347 * CosD(eta) + 9.872 * SinD(theta) + 8.803 * SinD(2 * theta) -
                             4.308 * SinD(3 * theta)),
        .latitude = 1e-6 * ((458 * SinD(eta) - 642 * CosD(eta) - 517 * CosD(4 * theta)) * SinD(s) -
                            (347 * SinD(eta) + 853 * CosD(eta) + 517 * SinD(4 * eta)) * CosD(s) +
                            403 * SinD(2 * s + 2 * theta)),
        .radius = 1e-6 * (-25948 + 4985 * CosD(zeta) - 1230 * CosD(s) + 3354 * CosD(eta) +
                          904 * CosD(2 * theta) + 894 * (CosD(theta) - CosD(3 * theta)) +
                          (5795 * CosD(s) - 1165 * SinD(s) + 1388 * CosD(2 * s)) * SinD(eta) +
                          (1351 * CosD(s) + 5702 * SinD(s) + 1388 * SinD(2 * s)) * CosD(eta)),
    };
}

// Here `zeta` and `eta` are measured to Neptune, not Uranus. The leading term in `h` has the
// opposite sign to that of Uranus: the great inequality pushes one planet ahead while it holds the
// other back.
Perturbations NeptunePerturbations(const Arguments& arguments) {
    const auto [nu, p, q, s, g, h, theta] = arguments;
    const double zeta = g - p;
    const double eta = g - q;
    return {
        .mean_longitude = (0.001089 * nu - 0.589833) * SinD(h) +
                          (0.004658 * nu - 0.056094) * CosD(h) - 0.024286 * SinD(2 * h),
        .perihelion = 1e-3 * (24.039 * SinD(h) - 25.303 * CosD(h) + 6.206 * SinD(2 * h) -
                              5.992 * CosD(2 * h)),
        .eccentricity =
            1e-7 * (4389 * SinD(h) + 4262 * CosD(h) + 1129 * SinD(2 * h) + 1089 * CosD(2 * h)),
        .semi_major_axis = 1e-6 * (8189 * CosD(h) - 817 * SinD(h) + 781 * CosD(2 * h)),
        .longitude = 1e-3 * (-9.556 * SinD(zeta) - 5.178 * SinD(eta) + 2.572 * SinD(2 * theta) -
                             2.972 * CosD(2 * theta) * SinD(g) - 2.833 * SinD(2 * theta) * CosD(g)),
        .latitude = 0.000336 * CosD(2 * theta) * SinD(g) + 0.000364 * SinD(2 * theta) * CosD(g),
        .radius = 1e-6 * (-40596 + 4992 * CosD(zeta) + 2744 * CosD(eta) + 2044 * CosD(theta) +
                          1051 * CosD(2 * theta)),
    };
}

Perturbations KeplerPerturbations(KeplerPlanet planet, Instant t) {
    const Arguments arguments(t);
    return planet == KeplerPlanet::Uranus ? UranusPerturbations(arguments)
                                          : NeptunePerturbations(arguments);
}

Polar KeplerHeliocentric(KeplerPlanet planet, Instant t) {
    const OrbitalElements mean = ComputeOrbitalElements(planet, t);
    const Perturbations delta = KeplerPerturbations(planet, t);
    const double mean_longitude = mean.mean_longitude + delta.mean_longitude;
    // The mean anomaly is the mean longitude less the perihelion, so it takes both corrections.
    // For Uranus the leading perihelion term of 0.120303 becomes about 2.6 degrees after division
    // by 0.0463.
    const double mean_anomaly =
        mean.mean_anomaly + delta.mean_longitude - delta.perihelion / mean.eccentricity;
    const double e = mean.eccentricity + delta.eccentricity;
    const double a = mean.semi_major_axis + delta.semi_major_axis;

    const double eccentric_anomaly = SolveKepler(mean_anomaly, e);
    // The half-angle form. With sine and cosine passed separately, the half angle keeps its
    // quadrant and so the doubled angle its full turn.
    const double true_anomaly =
        2 * ArcTan2D(CheckedSqrt((1 + e) / (1 - e)) * SinD(eccentric_anomaly / 2),
                     CosD(eccentric_anomaly / 2));
    // Mean longitude less mean anomaly is the longitude of the perihelion; adding the true anomaly
    // and taking off the node leaves the angle from the node along the orbit.
    const double from_node = mean_longitude + true_anomaly - mean_anomaly - mean.node;
    // The angle is projected from the tilted orbit onto the ecliptic before the node is added
    // back, since the two planes share only the line of nodes.
    return {ArcTan2D(CosD(mean.inclination) * SinD(from_node), CosD(from_node)) + mean.node +
                delta.longitude,
            ArcSinR(SinD(from_node) * SinD(mean.inclination)) * DegreesPerRadian + delta.latitude,
            a * (1 - e * CosD(eccentric_anomaly)) + delta.radius};
}

} // namespace

// Puts each estimate back into E = M + e sin E, with e converted to degrees. An error shrinks at
// least by the factor e in a round, so small eccentricities settle fast: for M = 90 and e =
// 0.0463444 the estimates are 92.6553, 92.6525 and 92.6525, and the third is returned. A NaN never
// meets the tolerance and ends in the exception.
double SolveKepler(double mean_anomaly, double eccentricity) {
    constexpr int MaxIterations = 10000;
    double anomaly = mean_anomaly;
    for (int iteration = 0; iteration < MaxIterations; ++iteration) {
        const double next = mean_anomaly + eccentricity * DegreesPerRadian * SinD(anomaly);
        if (std::abs(next - anomaly) <= 1e-5) return next;
        anomaly = next;
    }
    throw ArithmeticError("Kepler's equation has no solution for this orbit.");
}

double KeplerGeocentric(KeplerPlanet planet, Instant instant, const Polar& sun) {
    const Polar body = KeplerHeliocentric(planet, instant);
    const double in_plane = body.distance * CosD(body.latitude);
    const double from_sun = body.longitude - sun.longitude;
    // Adds the vector from Earth to Sun to that from Sun to planet, on an axis that points at the
    // Sun. A planet with `from_sun` = 180 at 19.2 AU gets -19.2 + 1 on that axis, and so stands
    // opposite the Sun.
    return ArcTan2D(in_plane * SinD(from_sun), in_plane * CosD(from_sun) + sun.distance) +
           sun.longitude;
}

} // namespace lumvaro
