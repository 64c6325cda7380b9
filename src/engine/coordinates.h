#pragma once

namespace lumvaro {

/// Degrees, and a distance in AU unless said otherwise. In an equatorial frame the longitude is
/// the right ascension and the latitude the declination.
struct Polar {
    double longitude;
    double latitude;
    double distance;
};

/// x points to the equinox, y 90 degrees further along the frame's plane, z to its north pole.
struct Vector {
    double x;
    double y;
    double z;
};

constexpr Vector operator+(const Vector& a, const Vector& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector operator*(double factor, const Vector& v) {
    return {factor * v.x, factor * v.y, factor * v.z};
}

constexpr double Dot(const Vector& a, const Vector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector Cross(const Vector& a, const Vector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Degrees.
struct Ecliptic {
    double longitude;
    double latitude;
};

/// Degrees.
struct Equatorial {
    double right_ascension;
    double declination;
};

} // namespace lumvaro
