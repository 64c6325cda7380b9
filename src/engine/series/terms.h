// The one evaluator behind the series of the Sun and the planets. A series takes one sine and one
// cosine for each mean anomaly; every multiple comes from them by the addition theorem.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/coordinates.h"

namespace lumvaro {

/// 2 pi as the series were fitted with it.
inline constexpr double SeriesTurn = 6.283185307;

/// The fractional part, 0 up to 1, also of a negative number.
inline double Frac(double x) {
    const double fraction = x - std::floor(x);
    return fraction == 1 ? 0 : fraction; // it rounds to 1 just below a whole number
}

/// An angle that grows evenly with time.
struct MeanMotion {
    double at_j2000;    // revolutions
    double per_century; // revolutions

    constexpr double Revolutions(double t) const { return at_j2000 + per_century * t; }
};

/// In radians, within one turn.
inline double MeanAngle(MeanMotion motion, double t) {
    return SeriesTurn * Frac(motion.Revolutions(t));
}

/// An angle, held as its cosine and sine.
struct Phasor {
    double cos;
    double sin;
};

inline Phasor PhasorOf(double radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// The sum of two angles.
constexpr Phasor AddAngle(Phasor a, Phasor b) {
    return {a.cos * b.cos - a.sin * b.sin, a.sin * b.cos + a.cos * b.sin};
}

/// The multiples of one angle, from -`highest` to `highest`.
class Harmonics {
public:
    static constexpr int Limit = 16;

    Harmonics(Phasor angle, int highest) {
        Phasor multiple = table_[Limit] = {1, 0};
        for (int k = 1; k <= highest; ++k) {
            table_[Limit + k] = multiple = AddAngle(multiple, angle);
            table_[Limit - k] = {multiple.cos, -multiple.sin};
        }
    }

    Phasor operator[](int multiple) const { return table_[Limit + multiple]; }

private:
    std::array<Phasor, 2 * Limit + 1> table_;
};

/// What multiplies the cosine and the sine of a term's angle: arcseconds for the longitude and the
/// latitude, the body's radius unit for the radius.
struct Amplitudes {
    double lon_cos, lon_sin;
    double rad_cos, rad_sin;
    double lat_cos, lat_sin;
};

/// A term whose angle is `own` times the body's mean anomaly plus `perturber` times another's,
/// multiplied by t to the `power`. A row with a power follows the same row with the next lower one.
struct TermRow {
    std::int8_t own;
    std::int8_t perturber;
    std::int8_t power;
    Amplitudes amplitudes;
};

/// The rows that belong to one perturbing body.
class TermBlock {
public:
    template <std::size_t Count>
    consteval TermBlock(const TermRow (&rows)[Count]) : rows_(rows) {
        for (const TermRow& row : rows) {
            depth_ = std::max({depth_, +row.perturber, -row.perturber});
        }
    }

    std::span<const TermRow> Rows() const { return rows_; }
    /// The highest multiple of the perturber's anomaly that the rows need.
    int Depth() const { return depth_; }

private:
    std::span<const TermRow> rows_;
    int depth_ = 0;
};

/// What a series holds besides its periodic terms. The arrays are polynomials in t.
struct MeanOrbit {
    double perihelion;   // its longitude, in revolutions
    double longitude[3]; // arcseconds
    double radius[3];    // AU
    double latitude[3];  // arcseconds
    double radius_unit;  // AU
};

/// One evaluation of a series: terms are added, then `Close` gives the position.
class TermSum {
public:
    TermSum(double t, MeanMotion own_anomaly);

    /// The body's own mean anomaly in radians.
    double Anomaly() const { return anomaly_; }

    /// `offset` is added to the angle of every row.
    void AddBlock(TermBlock block, double perturber_anomaly, Phasor offset = {1, 0});

    void AddTerm(double radians, const Amplitudes& amplitudes) {
        Add(PhasorOf(radians), amplitudes);
    }

    /// Adds `arcseconds` times the sine of a slow angle to the longitude.
    void AddLongPeriod(double arcseconds, MeanMotion angle);

    Polar Close(const MeanOrbit& orbit) const;

private:
    void Add(Phasor angle, const Amplitudes& amplitudes) {
        longitude_ += amplitudes.lon_cos * angle.cos + amplitudes.lon_sin * angle.sin;
        radius_ += amplitudes.rad_cos * angle.cos + amplitudes.rad_sin * angle.sin;
        latitude_ += amplitudes.lat_cos * angle.cos + amplitudes.lat_sin * angle.sin;
    }

    double t_;
    double anomaly_;
    Harmonics own_;
    double longitude_ = 0;
    double radius_ = 0;
    double latitude_ = 0;
};

} // namespace lumvaro
