#pragma once

#include "engine/calendar.h"
#include "engine/earth.h"

namespace lumvaro {

/// The input of a chart. Times and angles are packed values (see core/packed.h).
struct TBirthRec {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    double Time = 0;      // local clock time, H.MMSS
    double Zone = 0;      // H.MM, east of Greenwich positive: UT = Time - Zone
    double Latitude = 0;  // D.MMSS, north positive
    double Longitude = 0; // D.MMSS, east positive

    bool operator==(const TBirthRec&) const = default;
};

Instant BirthMomentUT(const TBirthRec& birth);

/// Decimal degrees.
double BirthLatitude(const TBirthRec& birth);
double BirthLongitude(const TBirthRec& birth);
Place BirthPlace(const TBirthRec& birth);

/// Decimal hours.
double BirthZoneHours(const TBirthRec& birth);

/// What a clock in the birth's zone shows at `instant`, which is in UT.
Instant InBirthZone(const TBirthRec& birth, Instant instant);

} // namespace lumvaro
