#pragma once

#include "engine/calendar.h"

namespace lumvaro {

/// Within minutes, the first new moon after `instant`, or the one `offset` lunations from that
/// (Meeus, Astronomical Formulae for Calculators). It is in ephemeris time, and far from 1900
/// the count can be off.
Instant NewMoonTime(int offset, Instant instant);

/// The instant in UT, near `estimate`, when the Moon's longitude passes the Sun's.
Instant RefineNewMoon(Instant estimate);

struct NewMoon {
    Instant instant;  // UT
    double longitude; // the Moon's, in degrees
};

NewMoon NewMoonAt(Instant instant);

/// The last new moon, counting one that is less than two hours ahead. Where the count of
/// `NewMoonTime` is too far off to find it, the Moon at `instant` itself.
NewMoon PrenatalLunation(Instant instant);

} // namespace lumvaro
